#pragma once
// The host's command line. Parsing is pure so that tests can check it without a window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    std::string scene;           // empty: the first registered scene
    std::string dataDir;         // empty: the user's data directory
    std::optional<uint64_t> seed;
    bool offscreen = false;      // SDL's offscreen video driver (EGL), no display needed
    int frames = 0;              // > 0: quit after this many frames and print frame times
    std::string screenshot;      // PNG of the last frame, written at quit
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;      // --size was passed: it wins over the size kept from the last run
    bool fullscreen = false;
    bool vsync = true;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    HostOptions options;
    std::string error;  // non-empty: the command line was not understood
    bool ok() const { return error.empty(); }
};

ParseResult parseOptions(const std::vector<std::string>& args);
ParseResult parseOptions(int argc, char** argv);

// The text --help prints.
std::string usageText();
// The line --version prints: the game's name and version.
std::string versionText();
// The error for a --scene name that does not exist, listing the `known` names.
std::string unknownSceneText(const std::string& name, const std::vector<std::string>& known);

}  // namespace host
