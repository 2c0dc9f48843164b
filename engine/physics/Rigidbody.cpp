/*
 * Holds what game code asks of a body in the component's own fields and tells the physics world
 * that there is something to read. The world copies the values into Bullet at its next sync, so
 * the setters do not reach Bullet themselves.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

void Rigidbody::changed() {
    // Without a record the value just waits in its field; WorldImpl::add touches the new record,
    // so the next sync picks it up.
    if (auto* b = static_cast<detail::BodyRecord*>(record_.value)) b->world->touch(*b);
}

void Rigidbody::setVelocity(const Vec3& v) {
    velocity_.value = v;
    velocityDirty_.value = true;
    changed();
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    angularVelocity_.value = w;
    velocityDirty_.value = true;
    changed();
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (mode == ForceMode::Impulse)
        pendingImpulse_.value += force;
    else
        pendingForce_.value += force;
    // Forces go through their own list rather than changed(), because adding one alters no setting
    // or pose.
    if (auto* b = static_cast<detail::BodyRecord*>(record_.value)) b->world->addForces(*b);
}

bool Rigidbody::isSleeping() const {
    // With no physics world the answer is false.
    auto* world = Engine::get().findService<PhysicsWorld>();
    return world && world->isBodySleeping(*this);
}

void Rigidbody::wakeUp() {
    wakeRequested_.value = true;
    changed();
}

void Rigidbody::onLive() { PhysicsWorld::get().addBody(*this); }

void Rigidbody::onNotLive() {
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->removeBody(*this);
    // Switched on again, the body starts at rest.
    velocity_.value = Vec3(0);
    angularVelocity_.value = Vec3(0);
    velocityDirty_.value = false;
    pendingForce_.value = Vec3(0);
    pendingImpulse_.value = Vec3(0);
}

void Rigidbody::onLayerChanged() {
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->layerChanged(*this);
}

void Rigidbody::onFreed() {
    if (auto* world = Engine::get().findService<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace eng
