/*
 * Ties a collider's life cycle to the physics world: going live registers it, switching off or
 * being freed removes it, and setters only mark its record for a later sync.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

// Disabled bodies are passed over, so the search can end at a live one further up.
Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

GameObject& Collider::bodyOwner() const {
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->gameObject() : gameObject();
}

void Collider::shapeChanged() {
    // The record is null while unregistered; a setter then just stores its value.
    if (auto* r = static_cast<detail::ColliderRecord*>(record_.value)) r->world->touch(*r);
}

void Collider::onLive() { PhysicsWorld::get().addCollider(*this); }

void Collider::onNotLive() {
    // With no world there is nothing to leave, hence the null check.
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->removeCollider(*this, true);
}

void Collider::onLayerChanged() {
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->layerChanged(*this);
}

void Collider::onFreed() {
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->removeCollider(*this, false);
}

}  // namespace eng
