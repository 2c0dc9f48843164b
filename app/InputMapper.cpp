/*
 * Translates desktop events into calls on the engine's Input service and UI event system. Mouse
 * handlers map the pointer to a screen point before injecting it; keys either feed the move axis
 * or come back as a command for the host to carry out. The held flags are shared: they filter
 * repeats, decide whether motion turns the view, and are cleared together when focus is lost.
 */
#include "app/InputMapper.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace host {

void InputMapper::setWindowSize(int width, int height) {
    // A size below 1 is raised to 1, so the stored width and height stay positive even if the
    // window reports 0.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    eng::Screen::setSize(width_, height_);
    eng::Input::setScreenSize(width_, height_);
}

eng::Vec2 InputMapper::toScreen(eng::Vec2 p) const { return {p.x, float(height_) - p.y}; }

eng::Vec2 InputMapper::pointerScreen(eng::Vec2 windowPosition) const {
    // With the pointer captured, the player aims with the crosshair in the middle.
    if (mouseLookMode_) return {float(width_) * 0.5f, float(height_) * 0.5f};
    return toScreen(windowPosition);
}

void InputMapper::mouseMoved(eng::Vec2 windowPosition, eng::Vec2 relative) {
    const eng::Vec2 p = pointerScreen(windowPosition);
    // This must come before the early return: in mouse-look mode the point is fixed at the centre,
    // so p no longer changes while the mouse still moves. y is negated because window y runs down.
    if (lookActive()) eng::Input::addLookDelta(eng::Vec2(relative.x, -relative.y) * lookSensitivity);
    if (p == lastPointer_) return;
    lastPointer_ = p;
    eng::Input::injectMousePosition(p);
    if (leftHeld_) eng::Input::injectTouchMove(p, 0);
    eng::EventSystem::current().pointerMove(p);
}

void InputMapper::mouseButton(MouseButton button, bool down, eng::Vec2 windowPosition) {
    const eng::Vec2 p = pointerScreen(windowPosition);
    lastPointer_ = p;
    switch (button) {
    case MouseButton::Left:
        if (down == leftHeld_) return;  // a press we never saw the start of, or a repeat
        leftHeld_ = down;
        eng::Input::injectMousePosition(p);
        eng::Input::injectMouseButton(0, down);
        if (down) {
            eng::EventSystem::current().pointerDown(p);
            eng::Input::injectTouchDown(p, 0);
        } else {
            // injectTouchUp takes no position, so the touch is first moved to the release point.
            eng::Input::injectTouchMove(p, 0);
            eng::EventSystem::current().pointerUp(p);
            eng::Input::injectTouchUp(0);
        }
        break;
    case MouseButton::Right:
        rightHeld_ = down;
        eng::Input::injectMouseButton(1, down);
        break;
    case MouseButton::Middle:
        eng::Input::injectMouseButton(2, down);
        break;
    }
}

void InputMapper::setMouseLookMode(bool on) { mouseLookMode_ = on; }

void InputMapper::updateMoveAxis() {
    auto held = [&](HostKey k) { return keys_[int(k)]; };
    eng::Vec2 axis(0, 0);
    if (held(HostKey::D) || held(HostKey::Right)) axis.x += 1;
    if (held(HostKey::A) || held(HostKey::Left)) axis.x -= 1;
    if (held(HostKey::W) || held(HostKey::Up)) axis.y += 1;
    if (held(HostKey::S) || held(HostKey::Down)) axis.y -= 1;
    // A stick pushed into a corner reaches the rim, not beyond it.
    if (glm::length(axis) > 1) axis = glm::normalize(axis);
    eng::Input::setMoveAxis(axis);
}

HostCommand InputMapper::key(HostKey key, bool down, bool repeat) {
    if (key == HostKey::Unknown) return HostCommand::None;
    const bool was = keys_[int(key)];
    // keys_ has 16 slots and the last key, Tab, is number 14, so a longer HostKey may need a
    // larger array.
    keys_[int(key)] = down;
    switch (key) {
    case HostKey::W: case HostKey::A: case HostKey::S: case HostKey::D:
    case HostKey::Up: case HostKey::Down: case HostKey::Left: case HostKey::Right:
        if (was != down) updateMoveAxis();
        return HostCommand::None;
    default:
        break;
    }
    // Without the repeat test, holding F11 or M would toggle over and over.
    if (!down || repeat) return HostCommand::None;
    switch (key) {
    case HostKey::Escape: {
        if (eng::Button* b = findPauseButton()) eng::EventSystem::current().queuePress(b);
        if (mouseLookMode_) {
            mouseLookMode_ = false;
            return HostCommand::MouseLookChanged;
        }
        return HostCommand::None;
    }
    case HostKey::F1: case HostKey::H: return HostCommand::ToggleHelp;
    case HostKey::F11: return HostCommand::ToggleFullscreen;
    case HostKey::M: case HostKey::Tab:
        mouseLookMode_ = !mouseLookMode_;
        return HostCommand::MouseLookChanged;
    default:
        return HostCommand::None;
    }
}

void InputMapper::focusChanged(bool hasFocus) {
    if (hasFocus) return;
    for (bool& k : keys_) k = false;
    // The point (-1, -1) lies outside the screen, so the release isn't over the button and doesn't
    // count as a press.
    if (leftHeld_) eng::EventSystem::current().pointerUp({-1, -1});  // lets go of a held button look
    leftHeld_ = rightHeld_ = false;
    eng::Input::injectReleaseAll();
}

const std::vector<std::string>& InputMapper::pauseButtonNames() {
    static const std::vector<std::string> names = {"Resume", "Pausebtns", "Pausebtn", "PauseButton", "Pause"};
    return names;
}

eng::Button* InputMapper::findPauseButton() {
    // The names are the outer loop, so an earlier name wins whatever the order of the objects. The
    // result is null if no match is shown and pressable.
    for (const std::string& name : pauseButtonNames())
        for (eng::GameObject* o : eng::Engine::get().allObjects()) {
            if (o->name() != name || !o->activeInHierarchy()) continue;
            if (eng::Button* b = o->getComponent<eng::Button>(); b && b->canBePressed()) return b;
        }
    return nullptr;
}

}  // namespace host
