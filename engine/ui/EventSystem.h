#pragma once
// EventSystem: presses UI buttons and remembers the one pressed last.
//
// Pressing. press(button) runs the button's listeners at once when it can be pressed (shown and
// interactable, see Button.h); otherwise nothing happens. Before the listeners run, the button's
// object becomes currentSelected(), so a handler shared by several buttons can tell which one was
// pressed; it stays selected after the press until another press (or setSelected) changes it.
//
// Pointer clicks from the host. The host reports the primary pointer with pointerMove / pointerDown /
// pointerUp (screen points, origin bottom-left, as Input uses). These keep the buttons' hovered and
// held looks up to date and, when the pointer is released over the button it went down on, queue a
// press of that button. Queued presses (also queuePress, for scripted or keyboard presses) are
// dispatched in the next frame's UI step, before the behaviours' every-frame steps, in the order
// queued; the rules above are checked again at that moment, so a button hidden in the meantime takes
// no press. Hence the host's contract: call these between frames, then tick. Call either the pointer
// functions or queuePress for one click, never both. Clicks that hit no UI element (the pointer
// functions return false) are for the 3D world; the UI does not consume touches or mouse input in
// the Input service, which always sees every click.
//
// Tests press at once with press() / pressButton(), or through the queue with queuePress and a tick.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class EventSystem : public Service {
public:
    // The service (created on first use).
    static EventSystem& current();

    // Runs the button's listeners now when it can be pressed; true when it was pressed.
    bool press(Button& button);
    // As press(); false for a destroyed (or empty) handle.
    bool pressButton(Ref<Button> button);
    // Presses the button at the next frame's UI step (see above).
    void queuePress(Ref<Button> button);
    int queuedPressCount() const { return int(queue_.size()); }

    // The object of the button pressed last (nullptr when none, or once it is destroyed).
    GameObject* currentSelected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

    // Hit testing at a canvas point (see UiDrawList.h): the button a click there would go to,
    // interactable or not, or nullptr when the point is over no button or a panel covers it.
    Button* buttonAt(Vec2 canvasPoint) const;
    // Whether a click at the canvas point lands on any UI element (and not in the 3D world).
    bool isOverUi(Vec2 canvasPoint) const;

    // Host pointer reports (screen points). Each returns whether the point is over a UI element.
    bool pointerMove(Vec2 screenPoint);
    bool pointerDown(Vec2 screenPoint);
    bool pointerUp(Vec2 screenPoint);

    int serviceOrder() const override { return service_order::EventSystem; }
    void onPreUpdate() override;

private:
    void setHovered(Button* button);

    Ref<GameObject> selected_;
    std::vector<Ref<Button>> queue_;
    Ref<Button> hovered_;
    Ref<Button> downOn_;
};

}  // namespace eng
