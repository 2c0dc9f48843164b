#pragma once
// Small switches the store floor's classes share (the player's targeting, the gate, the dustbin):
// objects, buttons and highlights that the scene may leave unset.
#include "engine/anim/Outline.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game::switches {

inline void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

inline void setShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

inline bool hasHighlight(const eng::Ref<eng::GameObject>& object) {
    return object && object->getComponent<eng::Outline>() != nullptr;
}

// Switches the highlight the object already carries; never adds one.
inline void setHighlight(const eng::Ref<eng::GameObject>& object, bool on) {
    if (!object) return;
    if (auto* outline = object->getComponent<eng::Outline>()) outline->setEnabled(on);
}

// Every tween component on the object (a sign face carries two).
inline void setTweensEnabled(const eng::Ref<eng::GameObject>& object, bool enabled) {
    if (!object) return;
    for (eng::Tween* tween : object->getComponents<eng::Tween>()) tween->setEnabled(enabled);
}

}  // namespace game::switches
