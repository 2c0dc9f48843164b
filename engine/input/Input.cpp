#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

namespace {
bool validButton(int button) { return button >= 0 && button < Input::kMouseButtons; }
bool finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

Input& Input::get() { return Engine::get().service<Input>(); }

// ---------------------------------------------------------------- reading

int Input::touchCount() { return int(get().touches_.size()); }

Touch Input::getTouch(int index) {
    const auto& touches = get().touches_;
    if (index < 0 || index >= int(touches.size())) {
        log::error("Input::getTouch: no touch at index " + std::to_string(index));
        return {};
    }
    return touches[size_t(index)];
}

Vec2 Input::mousePosition() { return get().mousePosition_; }
bool Input::getMouseButton(int button) { return validButton(button) && get().held_[button]; }
bool Input::getMouseButtonDown(int button) { return validButton(button) && get().down_[button]; }
bool Input::getMouseButtonUp(int button) { return validButton(button) && get().up_[button]; }
Vec2 Input::moveAxis() { return get().moveAxis_; }
Vec2 Input::lookDelta() { return get().lookDelta_; }
int Input::screenWidth() { return Screen::width(); }
int Input::screenHeight() { return Screen::height(); }
void Input::setScreenSize(int width, int height) { Screen::setSize(width, height); }

// ---------------------------------------------------------------- writing

void Input::injectTouchDown(Vec2 p, int fingerId) { get().queue({EventKind::TouchDown, fingerId, true, p}); }
void Input::injectTouchMove(Vec2 p, int fingerId) { get().queue({EventKind::TouchMove, fingerId, true, p}); }
void Input::injectTouchUp(int fingerId) { get().queue({EventKind::TouchUp, fingerId, false, {}}); }
void Input::injectMouseButton(int button, bool down) {
    if (!validButton(button)) {
        log::error("Input::injectMouseButton: no mouse button " + std::to_string(button));
        return;
    }
    get().queue({EventKind::MouseButton, button, down, {}});
}
void Input::injectMousePosition(Vec2 p) { get().queue({EventKind::MousePosition, 0, false, p}); }
void Input::setMoveAxis(Vec2 axis) {
    get().queue({EventKind::MoveAxis, 0, false, glm::clamp(axis, Vec2(-1), Vec2(1))});
}
void Input::addLookDelta(Vec2 pixels) { get().pendingLook_ += pixels; }
void Input::injectReleaseAll() { get().queue({EventKind::ReleaseAll}); }

// ---------------------------------------------------------------- frame

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::onFrameBegin() {
    // Age last frame's state: finished touches go, the rest hold still until an event moves them.
    std::erase_if(touches_, finished);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    lookDelta_ = pendingLook_;
    pendingLook_ = {0, 0};

    size_t applied = 0;
    while (applied < pending_.size() && apply(pending_[applied])) ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(applied));
}

bool Input::apply(const Event& e) {
    switch (e.kind) {
        case EventKind::TouchDown: {
            Touch* t = findTouch(e.index);
            if (!t) {
                touches_.push_back({e.index, TouchPhase::Began, e.value, {0, 0}});
                return true;
            }
            if (finished(*t)) return false;  // lifted this frame: the new contact starts next frame
            // Already down: a second down is just a move.
            return apply({EventKind::TouchMove, e.index, true, e.value});
        }
        case EventKind::TouchMove: {
            Touch* t = findTouch(e.index);
            if (!t) return true;
            if (finished(*t)) return false;
            if (e.value == t->position) return true;
            t->deltaPosition += e.value - t->position;
            t->position = e.value;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        }
        case EventKind::TouchUp: {
            Touch* t = findTouch(e.index);
            if (!t || finished(*t)) return true;
            if (t->phase == TouchPhase::Began) return false;  // let Began be seen first
            t->phase = TouchPhase::Ended;
            return true;
        }
        case EventKind::MouseButton: {
            const int b = e.index;
            if (e.down) {
                if (held_[b]) return true;
                if (up_[b]) return false;
                held_[b] = down_[b] = true;
            } else {
                if (!held_[b]) return true;
                if (down_[b]) return false;
                held_[b] = false;
                up_[b] = true;
            }
            return true;
        }
        case EventKind::MousePosition: mousePosition_ = e.value; return true;
        case EventKind::MoveAxis: moveAxis_ = e.value; return true;
        case EventKind::ReleaseAll: {
            for (const Touch& t : touches_)
                if (t.phase == TouchPhase::Began) return false;
            for (int b = 0; b < kMouseButtons; ++b)
                if (down_[b]) return false;
            for (Touch& t : touches_)
                if (!finished(t)) t.phase = TouchPhase::Canceled;
            for (int b = 0; b < kMouseButtons; ++b)
                if (held_[b]) {
                    held_[b] = false;
                    up_[b] = true;
                }
            moveAxis_ = {0, 0};
            return true;
        }
    }
    return true;
}

}  // namespace eng
