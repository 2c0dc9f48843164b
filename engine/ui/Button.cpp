/*
 * Derives a button's look and its readiness for a press from current flags on each call, caching
 * nothing.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Visibility plays no part here: a hidden button still reports a state, and only canBePressed()
// takes isShown() into account.
ButtonState Button::visualState() const {
    if (!interactable) return ButtonState::Disabled;
    if (held()) return ButtonState::Pressed;
    if (hovered()) return ButtonState::Highlighted;
    return ButtonState::Normal;
}

Color Button::stateColor() const {
    switch (visualState()) {
        case ButtonState::Normal: return colors.normal;
        case ButtonState::Highlighted: return colors.highlighted;
        case ButtonState::Pressed: return colors.pressed;
        case ButtonState::Disabled: return colors.disabled;
    }
    return colors.normal;
}

bool Button::isShown() const { return isActiveAndEnabled() && Canvas::isShown(gameObject()); }

bool Button::canBePressed() const { return interactable && isShown(); }

}  // namespace eng
