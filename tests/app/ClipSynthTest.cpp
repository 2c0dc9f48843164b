/*
 * Synthesizes the clips at 22050 Hz and measures the samples: loudness, length, a quiet end for
 * effects and a smooth wrap for the music. The final test ties the mixer's name lookup to the
 * names the synthesizer knows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ClipSynth.h"
#include "app/SdlAudioMixer.h"

namespace {

// Root mean square over the half-open range from..to. The squares are summed as double because
// three full-scale ones already exceed a 32-bit int; the max keeps an empty range from dividing by
// zero.
double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<size_t>(1, to - from)));
}

TEST(ClipSynthTest, EveryClipIsAudibleShortAndEndsQuietly) {
    const auto& names = host::synthClipNames();
    ASSERT_EQ(names.size(), 15u);  // fourteen effects and the music
    for (const std::string& name : names) {
        const host::PcmClip c = host::synthesizeClip(name, 22050);
        ASSERT_FALSE(c.samples.empty()) << name;
        EXPECT_EQ(c.sampleRate, 22050);
        // Compares by magnitude but yields the signed sample, so the peak may be negative and the
        // checks below take abs again. Held as int, -32768 counts as 32768 and fails the upper
        // bound.
        const int peak = *std::max_element(c.samples.begin(), c.samples.end(),
                                           [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(peak), 8000) << name;  // clearly audible
        EXPECT_LT(std::abs(peak), 32767) << name;  // never clipped
        // The music is exempt from the length and last-sample checks: it loops and runs for more
        // than ten seconds.
        if (name == host::kMusicClip) continue;
        EXPECT_LT(c.seconds(), 2.0) << name;
        EXPECT_EQ(c.samples.back(), 0) << name;  // no click at the end
    }
}

TEST(ClipSynthTest, MusicLoopsWithoutASeam) {
    const host::PcmClip m = host::synthesizeClip(host::kMusicClip, 22050);
    EXPECT_GT(m.seconds(), 10.0);
    // The sound at the end carries on into the start: neither side is a fade to silence.
    const size_t window = 2205;
    // The window of 2205 samples is a tenth of a second at this rate.
    EXPECT_GT(rms(m.samples, m.samples.size() - window, m.samples.size()), 500);
    EXPECT_GT(rms(m.samples, 0, window), 500);
    // The step from the last sample back to the first is what a listener hears at the loop point.
    EXPECT_LT(std::abs(int(m.samples.back()) - int(m.samples.front())), 4000);
}

TEST(ClipSynthTest, ClipsAreRepeatableAndUnknownNamesAreSilent) {
    EXPECT_EQ(host::synthesizeClip("Coin").samples, host::synthesizeClip("Coin").samples);
    EXPECT_TRUE(host::synthesizeClip("Zombie").samples.empty());
}

TEST(ClipSynthTest, MixerResolvesClipNames) {
    EXPECT_EQ(host::SdlAudioMixer::resolveClipName("CashOut"), "CashOut");
    EXPECT_EQ(host::SdlAudioMixer::resolveClipName("BackgroundMusic"), std::string(host::kMusicClip));
    EXPECT_EQ(host::SdlAudioMixer::resolveClipName("Zombie"), "");
}

}  // namespace
