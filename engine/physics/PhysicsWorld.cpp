/*
 * Thin shell over WorldImpl, which holds the records, the Bullet world and the stepping.
 * Components register and unregister through it, frame callbacks mark poses stale or advance the
 * simulation, and calls about a component first look up its record, so one that is not registered
 * is left alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {
    // Pointer presses on colliders come with the world that can be struck.
    Engine::get().service<PointerEvents>();
}

// Defined here because unique_ptr needs the complete WorldImpl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::get() { return Engine::get().service<PhysicsWorld>(); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const Vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(detail::toBt(g));
    // Bullet's setGravity writes the new value to active bodies already in its world, so each
    // body's own settings are applied again after it.
    for (auto& b : impl_->bodies) {
        if (b->inWorld) impl_->applyBodySettings(*b);
    }
}

void PhysicsWorld::syncTransforms() { impl_->syncPoses(); }

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                           RaycastHit* hit) {
    return impl_->raycast(origin, direction, maxDistance, layerMask, hit);
}

int PhysicsWorld::colliderCount() const { return int(impl_->colliders.size()); }
int PhysicsWorld::bodyCount() const { return int(impl_->bodies.size()); }
int PhysicsWorld::overlapCount() const { return int(impl_->pairs.size()); }

// Just sets a flag, here and before the update; no pose is read until something needs it.
void PhysicsWorld::onFrameBegin() { impl_->posesStale = true; }
void PhysicsWorld::onPreUpdate() { impl_->posesStale = true; }
void PhysicsWorld::onFixedStep(float dt) { impl_->step(dt); }

void PhysicsWorld::addCollider(Collider& collider) {
    // Adding twice keeps the first record.
    if (!impl_->record(collider)) impl_->add(collider);
}

// A second call finds no record and does nothing, so a collider may be switched off and then
// freed.
void PhysicsWorld::removeCollider(Collider& collider, bool notify) {
    if (detail::ColliderRecord* r = impl_->record(collider)) impl_->remove(*r, notify);
}

void PhysicsWorld::layerChanged(const Collider& collider) {
    if (detail::ColliderRecord* r = impl_->record(collider)) {
        // The flag tells a layer change apart from the shape changes that also end in touch().
        r->layerChanged = true;
        impl_->touch(*r);
    }
}

void PhysicsWorld::layerChanged(const Rigidbody& body) {
    if (detail::BodyRecord* b = impl_->record(body)) {
        b->layerChanged = true;
        impl_->touch(*b);
    }
}

void PhysicsWorld::addBody(Rigidbody& body) {
    if (!impl_->record(body)) impl_->add(body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (detail::BodyRecord* b = impl_->record(body)) impl_->remove(*b);
}

void PhysicsWorld::wakeBody(Rigidbody& body) {
    // Passing true makes Bullet activate the body even if it is static or kinematic.
    if (detail::BodyRecord* b = impl_->record(body)) b->body->activate(true);
}

bool PhysicsWorld::isBodySleeping(const Rigidbody& body) const {
    const detail::BodyRecord* b = impl_->record(body);
    // Kinematic bodies, and those outside the Bullet world, count as awake.
    return b && b->inWorld && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace eng
