/*
 * Keeps live_ in step with the enabled flag, the object's state and destruction, calling onLive()
 * or onNotLive() only on a change.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    if (!gameObject_) return;
    bool want = enabled_ && gameObject_->activeInHierarchy() && !isPendingDestroy() &&
                !gameObject_->isPendingDestroy();
    // A behaviour stays not live until created_ is set, which the engine does just before
    // onCreate.
    if (auto* b = dynamic_cast<Behaviour*>(this); b && !b->created_) want = false;
    if (want == live_) return;
    // Stored first, so a nested call from a callback compares against the new state.
    live_ = want;
    if (want) onLive();
    else onNotLive();
}

}  // namespace eng
