#include "app/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace host {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Own noise source: the game's seeded random numbers must not move because the host made sounds.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// RBJ biquad band-pass (constant peak gain).
class BandPass {
public:
    BandPass(float freq, float q, float rate) { set(freq, q, rate); }
    void set(float freq, float q, float rate) {
        const float w = kTau * freq / rate;
        const float alpha = std::sin(w) / (2 * q);
        const float a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    float process(float x) {
        const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
public:
    LowPass(float cutoff, float rate) { set(cutoff, rate); }
    void set(float cutoff, float rate) { a_ = 1 - std::exp(-kTau * cutoff / rate); }
    float process(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1, y_ = 0;
};

class Buffer {
public:
    Buffer(float seconds, int rate) : rate(rate), data(size_t(std::max(0.0f, seconds) * rate), 0.0f) {}
    int rate;
    std::vector<float> data;
    size_t index(float t) const { return size_t(std::max(0.0f, t) * rate); }
    float time(size_t i) const { return float(i) / rate; }

    // A struck tone: partials (frequency ratio, relative amplitude) with an exponential decay whose
    // time constant shrinks for higher partials, after a short attack.
    void strike(float start, float freq, float amp, float decay,
                std::initializer_list<std::pair<float, float>> partials, float attack = 0.002f) {
        const size_t s = index(start);
        const size_t n = std::min(data.size() - std::min(s, data.size()), size_t(decay * 7 * rate));
        for (size_t i = 0; i < n; ++i) {
            const float t = time(i);
            const float a = std::min(1.0f, t / attack);
            float v = 0;
            for (auto [ratio, pamp] : partials)
                v += pamp * std::sin(kTau * freq * ratio * t) * std::exp(-t * ratio / decay);
            data[s + i] += amp * a * v;
        }
    }
    // Band-limited noise shaped by an envelope function of time since `start`.
    void noise(float start, float length, float centre, float q, float amp, Noise& rng,
               const std::function<float(float)>& envelope) {
        BandPass bp(centre, q, float(rate));
        const size_t s = index(start);
        const size_t n = std::min(data.size() - std::min(s, data.size()), size_t(length * rate));
        for (size_t i = 0; i < n; ++i) data[s + i] += amp * envelope(time(i)) * bp.process(rng.next());
    }
    // A low thump: a sine falling in pitch with a fast decay.
    void thump(float start, float fromHz, float toHz, float length, float amp) {
        const size_t s = index(start);
        const size_t n = std::min(data.size() - std::min(s, data.size()), size_t(length * rate));
        float phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const float t = time(i);
            const float f = toHz + (fromHz - toHz) * std::exp(-t * 30);
            phase += kTau * f / rate;
            data[s + i] += amp * std::sin(phase) * std::exp(-t * 5 / length) * std::min(1.0f, t / 0.002f);
        }
    }
    // A plucked string (Karplus-Strong): noise through a tuned delay line with a damping average.
    void pluck(float start, float freq, float length, float amp, Noise& rng, float damping = 0.996f) {
        const size_t period = std::max<size_t>(2, size_t(float(rate) / freq));
        std::vector<float> line(period);
        for (float& v : line) v = rng.next();
        const size_t s = index(start);
        const size_t n = std::min(data.size() - std::min(s, data.size()), size_t(length * rate));
        size_t p = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t q = (p + 1) % period;
            const float out = line[p];
            line[p] = damping * 0.5f * (line[p] + line[q]);
            p = q;
            const float fade = i + 2000 > n ? float(n - i) / 2000.0f : 1.0f;  // no click at the cut
            data[s + i] += amp * out * fade;
        }
    }
};

PcmClip finish(Buffer& b, float peak) {
    float maxAbs = 0;
    for (float v : b.data) maxAbs = std::max(maxAbs, std::abs(v));
    const float gain = maxAbs > 0 ? peak / maxAbs : 0;
    // A few milliseconds of fade at both ends keep clips from clicking when cut.
    const size_t fade = std::min(b.data.size() / 4, size_t(b.rate / 400));
    PcmClip clip;
    clip.sampleRate = b.rate;
    clip.samples.resize(b.data.size());
    for (size_t i = 0; i < b.data.size(); ++i) {
        float v = b.data[i] * gain;
        if (i < fade / 4) v *= float(i) / float(fade / 4);
        if (i + fade >= b.data.size()) v *= float(b.data.size() - 1 - i) / float(fade);
        clip.samples[i] = int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    }
    return clip;
}

float midiHz(int note) { return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f); }

// --- the effects ---

PcmClip buttonClick(int rate) {
    Buffer b(0.06f, rate);
    Noise rng(1);
    b.strike(0, 2200, 0.6f, 0.008f, {{1, 1}, {2.7f, 0.4f}}, 0.0005f);
    b.noise(0, 0.02f, 4000, 1.2f, 1.2f, rng, [](float t) { return std::exp(-t * 400); });
    return finish(b, 0.6f);
}

PcmClip coin(int rate) {
    // Two bright pings, the second higher, with the inharmonic shimmer of a small metal disc.
    Buffer b(0.6f, rate);
    const std::initializer_list<std::pair<float, float>> metal = {{1, 1}, {2.76f, 0.35f}, {5.4f, 0.15f}};
    b.strike(0.0f, midiHz(83), 0.7f, 0.09f, metal);
    b.strike(0.07f, midiHz(88), 0.9f, 0.16f, metal);
    return finish(b, 0.7f);
}

PcmClip cashNote(int rate) {
    // A bank note snapped and handed over: two quick paper swishes.
    Buffer b(0.35f, rate);
    Noise rng(2);
    auto swish = [](float len) {
        return [len](float t) { return std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / len)); };
    };
    b.noise(0.0f, 0.12f, 3500, 0.8f, 1.0f, rng, swish(0.12f));
    b.noise(0.13f, 0.16f, 2600, 0.7f, 0.8f, rng, swish(0.16f));
    b.noise(0.0f, 0.01f, 6000, 1.0f, 1.5f, rng, [](float t) { return std::exp(-t * 500); });
    return finish(b, 0.6f);
}

PcmClip cashRegister(int rate) {
    // Key clunk, drawer rolling out, then the bell.
    Buffer b(1.1f, rate);
    Noise rng(3);
    b.thump(0.0f, 300, 120, 0.08f, 0.6f);
    b.noise(0.0f, 0.03f, 1800, 2.0f, 1.0f, rng, [](float t) { return std::exp(-t * 150); });
    b.noise(0.05f, 0.25f, 700, 1.5f, 0.5f, rng, [](float t) { return 0.5f + 0.5f * std::sin(t * 180); });
    b.thump(0.3f, 200, 90, 0.1f, 0.5f);
    const std::initializer_list<std::pair<float, float>> bell = {{1, 1}, {2.0f, 0.5f}, {2.9f, 0.3f}, {4.2f, 0.15f}};
    b.strike(0.3f, midiHz(96), 0.8f, 0.25f, bell);
    b.strike(0.3f, midiHz(100), 0.6f, 0.25f, bell);
    return finish(b, 0.75f);
}

PcmClip door(int rate) {
    // The store gate: a wooden creak rising in pitch, then the leaf settling with a knock.
    Buffer b(1.0f, rate);
    Noise rng(4);
    BandPass body(400, 3, float(rate));
    float phase = 0;
    const size_t n = b.index(0.7f);
    for (size_t i = 0; i < n; ++i) {
        const float t = b.time(i);
        const float f = 90 + 70 * t + 12 * std::sin(t * 23);  // stick-slip wobble
        phase += f / rate;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        const float env = std::sin(std::numbers::pi_v<float> * t / 0.7f);
        b.data[i] += 0.5f * env * body.process(saw + 0.2f * rng.next());
    }
    b.thump(0.72f, 140, 60, 0.2f, 0.9f);
    b.noise(0.72f, 0.05f, 900, 1.0f, 0.6f, rng, [](float t) { return std::exp(-t * 80); });
    return finish(b, 0.7f);
}

PcmClip dustbinLid(int rate) {
    // A metal lid clanking on the bin: inharmonic ringing after a hard hit.
    Buffer b(0.7f, rate);
    Noise rng(5);
    b.strike(0.0f, 420, 0.8f, 0.12f, {{1, 1}, {2.69f, 0.7f}, {4.45f, 0.5f}, {6.3f, 0.3f}}, 0.0008f);
    b.noise(0.0f, 0.04f, 2500, 0.9f, 1.2f, rng, [](float t) { return std::exp(-t * 120); });
    b.strike(0.09f, 470, 0.35f, 0.08f, {{1, 1}, {2.69f, 0.6f}, {4.45f, 0.4f}}, 0.0008f);
    return finish(b, 0.7f);
}

PcmClip productsOnCounter(int rate) {
    // A customer's items set down on the counter: a few soft knocks of boxes and cans.
    Buffer b(0.55f, rate);
    Noise rng(6);
    const float times[] = {0.0f, 0.11f, 0.19f, 0.33f};
    const float pitch[] = {180, 240, 150, 210};
    for (int i = 0; i < 4; ++i) {
        b.thump(times[i], pitch[i] * 1.6f, pitch[i], 0.09f, 0.7f);
        b.noise(times[i], 0.03f, 1400 + 300 * i, 1.5f, 0.5f, rng, [](float t) { return std::exp(-t * 140); });
    }
    return finish(b, 0.65f);
}

PcmClip scannerBeep(int rate) {
    // Tapping a product at the counter: the barcode scanner's beep.
    Buffer b(0.18f, rate);
    const size_t n = b.index(0.14f);
    for (size_t i = 0; i < n; ++i) {
        const float t = b.time(i);
        const float s = std::sin(kTau * 1850 * t);
        const float square = s > 0 ? 1.0f : -1.0f;
        b.data[i] = (0.7f * s + 0.15f * square) * std::min(1.0f, t / 0.004f) * std::min(1.0f, (0.14f - t) / 0.01f);
    }
    return finish(b, 0.45f);
}

PcmClip paperFold(int rate) {
    // Crumpling paper: a dense run of tiny crackles, loud in the middle.
    Buffer b(0.65f, rate);
    Noise rng(7);
    Noise timing(8);
    for (int i = 0; i < 70; ++i) {
        const float t = 0.6f * (0.5f + 0.5f * timing.next());
        const float amp = std::sin(std::numbers::pi_v<float> * t / 0.6f) * (0.4f + 0.3f * timing.next());
        b.noise(t, 0.012f, 2500 + 1500 * timing.next(), 1.5f, amp, rng, [](float x) { return std::exp(-x * 450); });
    }
    b.noise(0.0f, 0.6f, 3000, 0.5f, 0.15f, rng, [](float t) { return std::sin(std::numbers::pi_v<float> * t / 0.6f); });
    return finish(b, 0.6f);
}

PcmClip pick(int rate) {
    // Picking something up: a quick rising blip over a soft grab of cloth.
    Buffer b(0.2f, rate);
    Noise rng(9);
    float phase = 0;
    const size_t n = b.index(0.12f);
    for (size_t i = 0; i < n; ++i) {
        const float t = b.time(i);
        phase += kTau * (320 + 2800 * t) / rate;
        b.data[i] += 0.6f * std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / 0.12f);
    }
    b.noise(0.0f, 0.06f, 1800, 1.0f, 0.5f, rng, [](float t) { return std::exp(-t * 60); });
    return finish(b, 0.55f);
}

PcmClip throwWhoosh(int rate) {
    // An object flung away: noise whose band sweeps down as it swells and fades.
    Buffer b(0.45f, rate);
    Noise rng(10);
    BandPass bp(2000, 1.2f, float(rate));
    const size_t n = b.index(0.42f);
    for (size_t i = 0; i < n; ++i) {
        const float t = b.time(i);
        if (i % 64 == 0) bp.set(2400 - 3000 * t, 1.4f, float(rate));
        const float env = std::pow(std::sin(std::numbers::pi_v<float> * t / 0.42f), 2.0f);
        b.data[i] += env * bp.process(rng.next());
    }
    return finish(b, 0.6f);
}

PcmClip doorBell(int rate) {
    // The shop's entry chime: "ding-dong".
    Buffer b(1.6f, rate);
    const std::initializer_list<std::pair<float, float>> chime = {{1, 1}, {2.0f, 0.25f}, {3.0f, 0.1f}};
    b.strike(0.0f, midiHz(88), 0.8f, 0.45f, chime);
    b.strike(0.35f, midiHz(84), 0.8f, 0.55f, chime);
    return finish(b, 0.7f);
}

PcmClip fridgeOpen(int rate) {
    // The seal letting go with a soft pop, then a breath of cold air and the hum starting.
    Buffer b(0.8f, rate);
    Noise rng(11);
    b.thump(0.0f, 260, 110, 0.06f, 0.6f);
    b.noise(0.0f, 0.05f, 900, 1.0f, 0.8f, rng, [](float t) { return std::exp(-t * 90); });
    b.noise(0.05f, 0.7f, 500, 0.6f, 0.3f, rng, [](float t) { return std::min(1.0f, t * 6) * std::exp(-t * 3); });
    const size_t s = b.index(0.1f);
    for (size_t i = s; i < b.data.size(); ++i) {
        const float t = b.time(i - s);
        b.data[i] += 0.12f * std::min(1.0f, t * 4) * (std::sin(kTau * 100 * t) + 0.5f * std::sin(kTau * 200 * t));
    }
    return finish(b, 0.6f);
}

PcmClip fridgeClose(int rate) {
    // The door swinging shut: a muffled thud and the rattle of bottles in the door.
    Buffer b(0.55f, rate);
    Noise rng(12);
    b.noise(0.0f, 0.08f, 700, 0.8f, 0.3f, rng, [](float t) { return std::min(1.0f, t / 0.08f); });
    b.thump(0.08f, 150, 55, 0.25f, 1.0f);
    b.noise(0.08f, 0.06f, 400, 1.0f, 0.7f, rng, [](float t) { return std::exp(-t * 60); });
    b.strike(0.1f, midiHz(86), 0.06f, 0.05f, {{1, 1}, {2.3f, 0.5f}});
    b.strike(0.13f, midiHz(89), 0.05f, 0.05f, {{1, 1}, {2.3f, 0.5f}});
    return finish(b, 0.7f);
}

// --- the music ---

PcmClip musicLoop(int rate) {
    // Eight bars of a light shop tune at 104 beats per minute: plucked arpeggios over a soft bass,
    // with a bell melody. Notes that ring past the end are folded back onto the start so the loop
    // has no seam.
    const float beat = 60.0f / 104.0f;
    const int bars = 8;
    const float length = bars * 4 * beat;
    Buffer b(length + 2.0f, rate);
    Noise rng(13);
    // C, A minor, F, G: two bars each. Chord tones as MIDI notes.
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[4] = {36, 33, 29, 31};
    const int arp[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        const int c = (bar / 2) % 4;
        const float barStart = bar * 4 * beat;
        for (int e = 0; e < 8; ++e) {
            const int tone = chords[c][arp[e]] + (e == 2 || e == 6 ? 12 : 0);
            b.pluck(barStart + e * beat * 0.5f, midiHz(tone), 1.2f, 0.22f, rng, 0.995f);
        }
        for (int k = 0; k < 2; ++k) {
            const float t = barStart + k * 2 * beat;
            b.strike(t, midiHz(bass[c] + 12), 0.35f, 0.5f, {{1, 1}, {2, 0.3f}}, 0.01f);
        }
    }
    // Melody on the pentatonic scale: (beat, midi note, beats).
    struct Note { float at; int note; };
    const Note melody[] = {
        {0, 76}, {1.5f, 79}, {3, 81}, {4, 79}, {6, 76}, {7, 74},
        {8, 72}, {9.5f, 74}, {11, 76}, {12, 72}, {14, 69}, {15, 72},
        {16, 74}, {17.5f, 76}, {19, 77}, {20, 76}, {22, 72}, {23, 69},
        {24, 71}, {25.5f, 74}, {27, 79}, {28, 77}, {29, 76}, {30, 74},
    };
    const std::initializer_list<std::pair<float, float>> bell = {{1, 1}, {2.0f, 0.2f}, {3.0f, 0.08f}};
    for (const Note& n : melody) b.strike(n.at * beat, midiHz(n.note), 0.18f, 0.35f, bell, 0.004f);

    const size_t loop = b.index(length);
    for (size_t i = loop; i < b.data.size(); ++i) b.data[i - loop] += b.data[i];
    b.data.resize(loop);
    // Normalise without the end fades of the effects: the loop must join without a dip.
    float maxAbs = 0;
    for (float v : b.data) maxAbs = std::max(maxAbs, std::abs(v));
    PcmClip clip;
    clip.sampleRate = rate;
    clip.samples.resize(b.data.size());
    for (size_t i = 0; i < b.data.size(); ++i)
        clip.samples[i] = int16_t(std::clamp(b.data[i] * 0.6f / maxAbs, -1.0f, 1.0f) * 32767.0f);
    return clip;
}

using Maker = PcmClip (*)(int);
const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> m = {
        {"btnClick", buttonClick}, {"Coin", coin},          {"Cash", cashNote},
        {"CashOut", cashRegister}, {"Door", door},          {"Dustbin", dustbinLid},
        {"PPCounter", productsOnCounter},                   {"TPCounter", scannerBeep},
        {"PaperFold", paperFold},  {"Pick", pick},          {"Throw", throwWhoosh},
        {"CusBell", doorBell},     {"FridgeOpen", fridgeOpen}, {"FridgeClose", fridgeClose},
        {std::string(kMusicClip), musicLoop},
    };
    return m;
}

}  // namespace

const std::vector<std::string>& synthClipNames() {
    static const std::vector<std::string> names = {
        "btnClick", "Coin", "Cash", "CashOut", "Door", "Dustbin", "PPCounter", "TPCounter",
        "PaperFold", "Pick", "Throw", "CusBell", "FridgeOpen", "FridgeClose", std::string(kMusicClip)};
    return names;
}

PcmClip synthesizeClip(std::string_view name, int sampleRate) {
    auto it = makers().find(name);
    if (it == makers().end()) return {sampleRate, {}};
    return it->second(sampleRate);
}

}  // namespace host
