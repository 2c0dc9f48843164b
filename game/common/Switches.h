#pragma once
// Small switches the store's behaviours share: objects, buttons, highlights and prepared tweens that
// the scene may leave unset (an empty handle is skipped).
#include <type_traits>

#include "engine/anim/Outline.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game::switches {

// The object a handle names: the object itself, or a component's object; nullptr when it is gone.
template <class T>
eng::GameObject* objectOf(const eng::Ref<T>& ref) {
    T* p = ref.get();
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<eng::GameObject, T>) return p;
    else return &p->gameObject();
}

// Shows or hides what a handle names.
template <class T>
void setShown(const eng::Ref<T>& ref, bool shown) {
    if (eng::GameObject* o = objectOf(ref)) o->setActive(shown);
}

inline void setInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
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

// The tweens and their visual managers on the object. Switching off, the visual managers go first so
// that their rewind still reaches live tweens.
inline void setTweenComponentsEnabled(eng::GameObject* object, bool enabled) {
    if (!object) return;
    if (enabled) {
        for (auto* t : object->getComponents<eng::Tween>()) t->setEnabled(true);
        for (auto* v : object->getComponents<eng::TweenVisualManager>()) v->setEnabled(true);
    } else {
        for (auto* v : object->getComponents<eng::TweenVisualManager>()) v->setEnabled(false);
        for (auto* t : object->getComponents<eng::Tween>()) t->setEnabled(false);
    }
}

// Enables the tween components of the object and plays its tweens.
inline void playTweens(eng::GameObject* object) {
    if (!object) return;
    setTweenComponentsEnabled(object, true);
    for (auto* t : object->getComponents<eng::Tween>()) t->play();
}

// Switches the tween components of the object off and removes them; gone ones are skipped.
inline void removeTweens(eng::GameObject* object) {
    if (!object) return;
    setTweenComponentsEnabled(object, false);
    for (auto* t : object->getComponents<eng::Tween>()) eng::Engine::get().destroy(*t);
    for (auto* v : object->getComponents<eng::TweenVisualManager>()) eng::Engine::get().destroy(*v);
}

}  // namespace game::switches
