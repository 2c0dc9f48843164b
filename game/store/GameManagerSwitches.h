#pragma once
// Small switches the laptop's two source files share: objects and buttons that may be unset, and the
// prepared tweens of an object (its Tween and TweenVisualManager components).
#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game::gm {

inline void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

inline void setShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

inline void setInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Enables or disables the tween components (tweens and their visual managers) of `object`.
// Switching off, the visual managers go first so that their rewind still reaches live tweens.
inline void tweensEnabled(eng::GameObject* object, bool enabled) {
    if (!object) return;
    if (enabled) {
        for (auto* t : object->getComponents<eng::Tween>()) t->setEnabled(true);
        for (auto* v : object->getComponents<eng::TweenVisualManager>()) v->setEnabled(true);
    } else {
        for (auto* v : object->getComponents<eng::TweenVisualManager>()) v->setEnabled(false);
        for (auto* t : object->getComponents<eng::Tween>()) t->setEnabled(false);
    }
}

// Enables the tween components of `object` and plays its tweens.
inline void playTweens(eng::GameObject* object) {
    if (!object) return;
    tweensEnabled(object, true);
    for (auto* t : object->getComponents<eng::Tween>()) t->play();
}

// Switches the tween components of `object` off and removes them; gone ones are skipped.
inline void removeTweens(eng::GameObject* object) {
    if (!object) return;
    tweensEnabled(object, false);
    for (auto* t : object->getComponents<eng::Tween>()) eng::Engine::get().destroy(*t);
    for (auto* v : object->getComponents<eng::TweenVisualManager>()) eng::Engine::get().destroy(*v);
}

inline eng::GameObject* objectOf(const eng::Ref<eng::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

}  // namespace game::gm
