#pragma once
// The window's size, position and fullscreen state, kept between runs in a small file of its own
// (window.json beside the saved game), so the saved game holds only the game's own values.
//
//   {"width": 1600, "height": 900, "x": 80, "y": 60, "fullscreen": false}
//
// Size and position are the windowed ones (in window units), also while fullscreen, so leaving
// fullscreen after a restart gives back the window as it was.
#include <filesystem>
#include <optional>

namespace host {

struct WindowPlacement {
    int width = 1280;
    int height = 720;
    std::optional<int> x, y;  // none: centred
    bool fullscreen = false;

    static constexpr int kMinSide = 320, kMaxSide = 16384, kMaxOffset = 100000;
};

// The placement in `file`. A missing file gives `defaults` quietly; an unreadable or damaged one
// (or a value out of range) gives a warning naming the file and `defaults` for what it got wrong.
WindowPlacement loadWindowPlacement(const std::filesystem::path& file, const WindowPlacement& defaults);
// Writes `file` (through a temporary file renamed over it); false with an error logged on failure.
bool saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

}  // namespace host
