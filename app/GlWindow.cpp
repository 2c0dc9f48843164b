/*
 * Opens an SDL window with an OpenGL context, on the desktop or through a headless video driver,
 * and presents its frames. open() settles whether a display is needed, starts video, then makes
 * the window and its context, and returns false with a message at the first step that fails. What
 * exists by then stays in the members until close(), which the destructor also runs, releases it.
 * The size queries, toggleFullscreen() and swap() work on the window that open() made.
 */
#include "app/GlWindow.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// A variable that is set but empty counts as unset.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool isHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "evdev") == 0);
}

const char* kNoDisplay =
    "No display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Start the game from a desktop session, or pass --offscreen to render without a window.";

std::string unreachableDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    std::string text = "Could not open a window: the display (";
    // Names DISPLAY when it has a value, otherwise WAYLAND_DISPLAY, even if that is empty too.
    text += d && *d ? "DISPLAY=" : "WAYLAND_DISPLAY=";
    text += d && *d ? d : (w ? w : "");
    text += ") does not answer.\nCheck the desktop session, or pass --offscreen to render without a window.";
    return text;
}

// Whether the window's top-left corner at (x, y) would lie on a display (one may have been removed
// since the position was kept).
bool onSomeDisplay(int x, int y) {
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        // The corner must lie more than 40 units inside the right and bottom edges, so that a
        // piece of the window stays within reach: on a 1920 by 1080 display at the origin, x may
        // run from 0 to 1879.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && x >= bounds.x && y >= bounds.y && x < bounds.x + bounds.w - 40 &&
            y < bounds.y + bounds.h - 40)
            return true;
    }
    return false;
}

}  // namespace

GlWindow::~GlWindow() { close(); }

bool GlWindow::open(const WindowSettings& settings, std::string& error) {
    offscreen_ = settings.offscreen;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool headlessRequested = offscreen_ || isHeadlessDriver(requested);
    if (offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A set SDL_VIDEODRIVER skips this check and leaves the outcome to SDL.
    if (!headlessRequested && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !requested) {
        error = kNoDisplay;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Could not start the video system: ") + SDL_GetError();
        if (!headlessRequested) {
            error += '\n';
            error += unreachableDisplay();
        }
        return false;
    }
    // Set as soon as video runs, so that close() balances the start even when a later step fails.
    videoStarted_ = true;
    // SDL falls back to a headless driver when no display answers; that is no window for a player.
    if (!headlessRequested && isHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        error = unreachableDisplay();
        return false;
    }
    // A headless driver chosen through SDL_VIDEODRIVER counts as offscreen from here on: the
    // window is hidden and toggleFullscreen() does nothing.
    offscreen_ = headlessRequested;

    // These attributes must be set before the window is created, or they have no effect on it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (settings.x && settings.y && !offscreen_ && onSomeDisplay(*settings.x, *settings.y)) {
        x = *settings.x;
        y = *settings.y;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height, flags);
    if (!window_) {
        error = std::string("Could not open the window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("Could not create an OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // epoxy returns major * 10 + minor, so 33 stands for 3.3. It asks the current context, which
    // is why this follows SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 or newer is needed; this driver offers " + std::to_string(epoxy_gl_version());
        return false;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    if (settings.fullscreen) toggleFullscreen();
    return true;
}

void GlWindow::close() {
    // The fence needs the context and the context needs the window, so they go in that order, with
    // video last. Clearing the members lets a second call do nothing.
    if (inFlight_) glDeleteSync(GLsync(inFlight_));
    inFlight_ = nullptr;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

int GlWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::placement(int& x, int& y, int& width, int& height) const {
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &width, &height);
}

void GlWindow::toggleFullscreen() {
    if (offscreen_) return;
    fullscreen_ = !fullscreen_;
    // Desktop fullscreen covers the screen without switching its video mode; 0 returns to a
    // window.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
    // Keep at most one frame in flight. Without a display (or vsync) to hold it back, a software
    // renderer would otherwise queue frame after frame, growing memory and hiding the true cost.
    if (inFlight_) {
        // The timeout is in nanoseconds, so the wait ends after one second at the latest. The
        // flush bit sends the fence to the GPU, which could otherwise never signal it.
        glClientWaitSync(GLsync(inFlight_), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
        glDeleteSync(GLsync(inFlight_));
    }
    // Marks the end of the frame just swapped; the next swap() waits for it.
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace host
