#pragma once
// Maps a desktop player's keyboard and mouse onto the game's touch-style input. Takes plain events
// (no SDL types), so tests drive it without a window; the host translates SDL events into calls.
//
//  - W A S D / arrow keys: the first-person joystick (Input::setMoveAxis), x right, y forward.
//  - Mouse: turns the view (Input::addLookDelta, screen pixels, y up) while the right button is held,
//    or all the time in mouse-look mode (M or Tab toggles it; the host then captures the pointer and
//    clicks land at the centre of the window, where the crosshair is).
//  - Left button: the EventSystem's pointer (hover and press looks, a press of the button under the
//    pointer when released over it) and, for the game's own reading, mouse button 0 and touch 0 at
//    the same point: Began on the press, Ended on the release. The Input service sees every click,
//    also one on a button, as the touch-screen game did.
//  - Escape: presses the pause control that is shown (see pauseButtonNames()) and leaves mouse-look
//    mode so the pause menu can be clicked.
//  - F1 / H: key help; F11: fullscreen (returned as commands for the host).
// Every injection is queued by the engine for the next frame: call between frames, then tick.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Button;
}

namespace host {

enum class HostKey { Unknown, W, A, S, D, Up, Down, Left, Right, Escape, F1, H, F11, M, Tab };

enum class HostCommand { None, ToggleFullscreen, ToggleHelp, MouseLookChanged };

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class InputMapper {
public:
    // The drawable size in pixels; also sets eng::Screen and the Input service's screen size.
    void setWindowSize(int width, int height);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }

    // Window positions are pixels from the top-left corner (y down), as windows report them.
    // `relative` is the motion since the last event (also reported in mouse-look mode, where the
    // position stays put).
    void mouseMoved(eng::Vec2 windowPosition, eng::Vec2 relative);
    void mouseButton(MouseButton button, bool down, eng::Vec2 windowPosition);
    HostCommand key(HostKey key, bool down, bool repeat = false);
    // Losing focus lets go of everything held (keys, buttons, the finger).
    void focusChanged(bool hasFocus);

    bool mouseLookMode() const { return mouseLookMode_; }
    void setMouseLookMode(bool on);
    // Whether mouse motion turns the view now (right button held or mouse-look mode): the host
    // captures the pointer while this holds.
    bool lookActive() const { return mouseLookMode_ || rightHeld_; }

    // Window point to screen point (origin bottom-left, y up).
    eng::Vec2 toScreen(eng::Vec2 windowPosition) const;

    // Names of the objects whose Button Escape presses, tried in this order; the first one that is
    // shown and interactable wins: the pause menu's "Resume" (so Escape also resumes), then the
    // HUD pause button "Pausebtns" (also accepted: "Pausebtn", "PauseButton", "Pause").
    static const std::vector<std::string>& pauseButtonNames();
    static eng::Button* findPauseButton();

    // Look-delta factor: screen pixels of look per pixel of mouse motion.
    float lookSensitivity = 1.0f;

private:
    eng::Vec2 pointerScreen(eng::Vec2 windowPosition) const;
    void updateMoveAxis();

    int width_ = 1280, height_ = 720;
    bool mouseLookMode_ = false;
    bool leftHeld_ = false, rightHeld_ = false;
    bool keys_[16] = {};
    eng::Vec2 lastPointer_{0, 0};  // screen point of the last pointer event
};

}  // namespace host
