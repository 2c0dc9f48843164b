#pragma once
// Input: touches, the mouse (the primary pointer) and the first-person kit's joystick and look pad,
// as seen by game code during one frame.
//
// Reading (game code, the physics pointer events, the first-person kit):
//   if (Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began) ...
//   if (Input::getMouseButtonUp(0)) ...            // released this frame
//   Vec2 walk = Input::moveAxis();                  // joystick, each axis -1..1
//   Vec2 look = Input::lookDelta();                 // this frame's look-pad drag in screen pixels
//
// Screen positions are pixels with the origin at the bottom-left corner and y up (as Camera and
// Screen use them). The screen is Input::screenWidth() x screenHeight(): 1920x1080 headless, the
// window's size under the desktop host (Screen::setSize / Input::setScreenSize).
//
// Writing (tests and the host): every inject*/set*/add* call is queued and takes effect at the start
// of the next frame (the frame loop's input step), so a test injects, ticks and then reads:
//   Input::injectTouchDown({100, 200});
//   engine().tick();                                // touch 0 reads Began during this frame
//   engine().tick();                                // Stationary
//   Input::injectTouchUp(); engine().tick();        // Ended
//   engine().tick();                                // touchCount() == 0
// Queued events are applied in order. An event whose effect would otherwise never be seen waits for
// the following frame, together with every event queued after it: a touch lifted in the frame it
// began still reads Began for one frame and Ended the next; a mouse button pressed and released
// between two frames reads "down" one frame and "up" the next.
//
// The per-frame flags (Began, Ended, getMouseButtonDown/Up, lookDelta) hold for exactly the frame in
// which the event was applied. Keyboard keys are not read by the game: the host maps keys onto the
// joystick, the look pad, the mouse and button presses.
//
// The desktop host maps the left mouse button onto both mouse button 0 and touch 0 (finger 0), since
// game code reads both. UI buttons are pressed through the EventSystem, not through this service.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/input/Touch.h"

namespace eng {

class Input : public Service {
public:
    static constexpr int kMouseButtons = 3;  // 0 left (primary), 1 right, 2 middle

    // The service (created on first use; Engine::reset() discards it with all input state).
    static Input& get();

    // ---- reading: the current frame's state
    static int touchCount();
    // Touches in the order their fingers went down. An index out of range logs an error and gives an
    // empty touch (fingerId -1, phase Ended).
    static Touch getTouch(int index);
    static Vec2 mousePosition();
    // Held during this frame.
    static bool getMouseButton(int button);
    // Pressed / released at the start of this frame (true for exactly one frame).
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Joystick of the first-person kit: x right, y forward, each in -1..1; keeps its value until set
    // again.
    static Vec2 moveAxis();
    // Look-pad drag of this frame in screen pixels (x right, y up); the kit scales it by its own
    // sensitivity. Everything added before a frame is summed into that frame, then it is consumed.
    static Vec2 lookDelta();
    static int screenWidth();
    static int screenHeight();
    // Sets the screen size at once (not queued); the host calls it when the window is resized.
    static void setScreenSize(int width, int height);

    // ---- writing: queued for the next frame
    static void injectTouchDown(Vec2 screenPosition, int fingerId = 0);
    // Ignored for a finger that is not down.
    static void injectTouchMove(Vec2 screenPosition, int fingerId = 0);
    // Ignored for a finger that is not down. The touch ends at its last position.
    static void injectTouchUp(int fingerId = 0);
    static void injectMouseButton(int button, bool down);
    static void injectMousePosition(Vec2 screenPosition);
    // Each axis is clamped to -1..1.
    static void setMoveAxis(Vec2 axis);
    static void addLookDelta(Vec2 pixels);
    // Lifts every finger (phase Canceled) and mouse button and centres the joystick, e.g. when the
    // window loses focus, so nothing stays held.
    static void injectReleaseAll();

    // Service hooks.
    int serviceOrder() const override { return service_order::Input; }
    void onFrameBegin() override;

private:
    enum class EventKind { TouchDown, TouchMove, TouchUp, MouseButton, MousePosition, MoveAxis, ReleaseAll };
    struct Event {
        EventKind kind;
        int index = 0;  // finger id or mouse button
        bool down = false;
        Vec2 value{0, 0};
    };
    // Applies one event to the current frame; false when it has to wait for the next frame.
    bool apply(const Event& e);
    Touch* findTouch(int fingerId);
    void queue(Event e) { pending_.push_back(e); }

    std::vector<Event> pending_;
    Vec2 pendingLook_{0, 0};

    std::vector<Touch> touches_;
    Vec2 mousePosition_{0, 0};
    bool held_[kMouseButtons] = {};
    bool down_[kMouseButtons] = {};
    bool up_[kMouseButtons] = {};
    Vec2 moveAxis_{0, 0};
    Vec2 lookDelta_{0, 0};
};

}  // namespace eng
