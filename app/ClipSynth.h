#pragma once
// The game's sounds, made in code at start-up: the fourteen effects and a music loop, as mono
// 16-bit samples. Pure computation (no audio device), deterministic, so tests can inspect clips.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct PcmClip {
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
    double seconds() const { return double(samples.size()) / sampleRate; }
};

// The name of the music clip (played on a loop by the music source).
inline constexpr std::string_view kMusicClip = "Music";

// Every clip the host makes: the effects (btnClick, Coin, Cash, CashOut, Door, Dustbin, PPCounter,
// TPCounter, PaperFold, Pick, Throw, CusBell, FridgeOpen, FridgeClose), then the music.
const std::vector<std::string>& synthClipNames();

// The clip of that name; empty samples for a name the host does not know.
PcmClip synthesizeClip(std::string_view name, int sampleRate = 44100);

}  // namespace host
