#pragma once
// Made clips kept in a file beside the saved game, so that later starts read them (a few
// milliseconds) instead of making them again (a quarter of a second for the music). The file names
// the build of the program that made it: another build, another sample rate, a missing clip or a
// damaged file is not used, and the clips are made afresh and the file written again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

using ClipSamples = std::map<std::string, std::vector<int16_t>, std::less<>>;

// The running program's build identity (its GNU build-id, in hex); empty when it carries none, and
// then no cache is used.
const std::string& programBuildId();

// The clips of `file` when it was written by `version` at `sampleRate` and holds each of `names`;
// otherwise nothing (with a log line when the file exists but cannot be used).
bool readClipCache(const std::filesystem::path& file, std::string_view version, int sampleRate,
                   const std::vector<std::string>& names, ClipSamples& clips);
// Writes the file whole (through a temporary beside it); false, with a log line, when it could not.
bool writeClipCache(const std::filesystem::path& file, std::string_view version, int sampleRate,
                    const ClipSamples& clips);

}  // namespace host
