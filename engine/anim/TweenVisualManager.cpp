/*
 * Passes its own live and not-live changes on to every Tween on the same object, as onEnable and
 * onDisable choose.
 */
#include "engine/anim/TweenVisualManager.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"

namespace eng {

void TweenVisualManager::onLive() {
    for (Tween* t : gameObject().getComponents<Tween>()) {
        if (onEnable == OnEnable::Play) t->play();
        else if (onEnable == OnEnable::Restart) t->restart();
    }
}

void TweenVisualManager::onNotLive() {
    if (isPendingDestroy() || gameObject().isPendingDestroy()) return;
    for (Tween* t : gameObject().getComponents<Tween>()) {
        // If the tween is itself not live by now, rewind resets its clock but the start pose waits
        // for its next onLive.
        if (onDisable == OnDisable::Rewind) t->rewind();
        else if (onDisable == OnDisable::Pause) t->pause();
    }
}

}  // namespace eng
