#pragma once
// Button: a pressable UI element. Pressing is done by the EventSystem (EventSystem::press, or a
// pointer click the host reports); this component holds the listeners, the interactable flag and
// the state the host draws.
//
// A press is refused (nothing runs, the selection stays) when the button is hidden - its object is
// not active in the hierarchy, it is being destroyed, the component is disabled, or a Canvas above it
// is disabled - or when `interactable` is false.
//
// Look: the button's rect is its UiRect. The host draws the Panel on the same object tinted by
// stateColor() (the defaults are tints: white leaves the panel's colour as it is), and any Text
// children above it.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/ClickEvent.h"

namespace eng {

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public ComponentOf<Button> {
public:
    ClickEvent onClick;
    bool interactable = true;
    ButtonColors colors;

    // Pointer state for the look, set by the EventSystem's pointer calls (or by the host directly);
    // not copied by instantiate.
    void setHovered(bool hovered) { hovered_.value = hovered; }
    void setHeld(bool held) { held_.value = held; }
    bool hovered() const { return hovered_.value; }
    bool held() const { return held_.value; }

    // Disabled when not interactable, else Pressed while held, Highlighted while hovered, else Normal.
    ButtonState visualState() const;
    Color stateColor() const;

    // Whether a press would run the listeners now (shown and interactable; see above).
    bool canBePressed() const;
    // Shown: the object active in the hierarchy, the component enabled and every Canvas above enabled.
    bool isShown() const;

private:
    NoCopy<bool> hovered_;
    NoCopy<bool> held_;
};

}  // namespace eng
