/*
 * Turns host pointer reports and queued requests into button presses. Each pointer call converts
 * the screen point, hit-tests it and updates the hover state; a release on the button that went
 * down only adds to queue_, and onPreUpdate later runs the listeners through pressButton and
 * press. Buttons are remembered as Ref handles, resolved with get() and tested for null before
 * use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

EventSystem& EventSystem::current() { return Engine::get().service<EventSystem>(); }

bool EventSystem::press(Button& button) {
    if (!button.canBePressed()) return false;
    selected_ = &button.gameObject();
    button.onClick.invoke();
    return true;
}

bool EventSystem::pressButton(Ref<Button> button) {
    Button* b = button.get();
    return b && press(*b);
}

void EventSystem::queuePress(Ref<Button> button) {
    if (button) queue_.push_back(button);
}

void EventSystem::onPreUpdate() {
    // Presses queued by listeners of these presses wait for the next frame.
    const std::vector<Ref<Button>> due = std::move(queue_);
    // A moved-from vector is valid but not guaranteed empty, so clear it before listeners add to
    // it.
    queue_.clear();
    for (const Ref<Button>& b : due) pressButton(b);
}

Button* EventSystem::buttonAt(Vec2 canvasPoint) const { return uiHitTest(canvasPoint).button; }

bool EventSystem::isOverUi(Vec2 canvasPoint) const { return uiHitTest(canvasPoint).object != nullptr; }

void EventSystem::setHovered(Button* button) {
    Button* old = hovered_.get();
    if (old == button) return;
    if (old) old->setHovered(false);
    if (button) button->setHovered(true);
    hovered_ = button;
}

bool EventSystem::pointerMove(Vec2 screenPoint) {
    const UiHit hit = uiHitTest(Canvas::screenToCanvas(screenPoint));
    setHovered(hit.button);
    // A held button looks pressed only while the pointer stays on it.
    if (Button* down = downOn_.get()) down->setHeld(hit.button == down);
    return hit.object != nullptr;
}

bool EventSystem::pointerDown(Vec2 screenPoint) {
    const UiHit hit = uiHitTest(Canvas::screenToCanvas(screenPoint));
    setHovered(hit.button);
    // A second down without an up in between releases the first button without pressing it.
    if (Button* old = downOn_.get()) old->setHeld(false);
    downOn_ = hit.button;
    if (hit.button) hit.button->setHeld(true);
    return hit.object != nullptr;
}

bool EventSystem::pointerUp(Vec2 screenPoint) {
    const UiHit hit = uiHitTest(Canvas::screenToCanvas(screenPoint));
    setHovered(hit.button);
    Button* down = downOn_.get();
    downOn_.reset();
    if (down) {
        down->setHeld(false);
        // Going down on one button and up on another presses neither.
        if (hit.button == down) queuePress(down);
    }
    return hit.object != nullptr;
}

}  // namespace eng
