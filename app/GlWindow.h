#pragma once
// The SDL window with its OpenGL 3.3 core context (functions through libepoxy), vsync on.
#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace host {

struct WindowSettings {
    std::string title = "Brindlewick";
    int width = 1280;
    int height = 720;
    std::optional<int> x, y;  // window position; none, or off every display: centred
    bool fullscreen = false;
    bool vsync = true;
    // Render without a display through SDL's offscreen driver (EGL).
    bool offscreen = false;
};

class GlWindow {
public:
    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Starts SDL video and opens the window. On failure returns false with a message meant for the
    // player (e.g. no display and no --offscreen).
    bool open(const WindowSettings& settings, std::string& error);
    void close();

    SDL_Window* sdl() const { return window_; }
    // Size of the drawable area in pixels.
    int width() const;
    int height() const;
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    bool offscreen() const { return offscreen_; }
    // The window's position and size in window units.
    void placement(int& x, int& y, int& width, int& height) const;
    // Shows the frame; returns once the previous frame has been drawn completely.
    void swap();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool offscreen_ = false;
    bool videoStarted_ = false;
    void* inFlight_ = nullptr;  // GLsync of the frame before the one just shown
};

}  // namespace host
