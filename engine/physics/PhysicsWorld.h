#pragma once
// The physics world: an engine service (Engine::service<PhysicsWorld>(), created when the first
// collider or rigid body goes live, destroyed by Engine::reset()). Game code uses Physics, the
// colliders, Rigidbody and CharacterController; this header documents the rules they follow.
//
// Each fixed step (none while the time scale is 0):
//  1. the world catches up with the scene: colliders and bodies that were added, removed, reparented,
//     reshaped, moved by code or switched between trigger and solid, kinematic and dynamic;
//  2. pending forces are applied, then Bullet steps with gravity; dynamic poses are written back to
//     their objects;
//  3. trigger volumes: the exact set of colliders overlapping each trigger is computed from the new
//     poses, and the changes are reported (exits first, then enters, then stays, each in the order the
//     colliders went live).
//
// Trigger rules:
//  - A pair (trigger volume, other collider) fires when at least one of the two has a rigid body
//    (kinematic or dynamic) or is a CharacterController; two static colliders never fire. Two
//    trigger volumes may fire with each other under the same rule. Colliders of the same rigid body
//    never fire with each other. The trigger matrix (Physics::setLayerTrigger) must allow the pair's
//    layers.
//  - Enter: once, at the step the overlap starts. Stay: at every later step while it lasts. Exit:
//    once, at the step it ends.
//  - A collider that stops being live while it overlaps (disabled, its object switched off or
//    destroyed, the component destroyed) ends its overlaps at once, inside that call, also while the
//    time scale is 0: each exit is delivered right away. Switched on again, it enters at the next step.
//    A destroyed collider's side gets no callbacks, nor does a side whose object is being switched
//    off; the other side gets its exit. When a scene load destroys the old scene, nobody is told.
//  - Each event goes to the live behaviours on both sides: on the collider's object, and on the object
//    carrying its rigid body when that is another object; each side is handed the other collider.
//    Behaviours are called in the order of their components; a callback may switch off or destroy
//    anything, after which the events still queued for that collider's pairs are dropped.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider;
class Rigidbody;

namespace detail {
struct WorldImpl;
}

class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& get();

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    // Brings the world up to date with the scene now (see Physics::syncTransforms).
    void syncTransforms();
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask, RaycastHit* hit);

    // Counts, for tests and statistics.
    int colliderCount() const;
    int bodyCount() const;
    int overlapCount() const;  // trigger pairs currently overlapping

    // Service hooks.
    int serviceOrder() const override { return service_order::Physics; }
    void onFrameBegin() override;
    void onPreUpdate() override;
    void onFixedStep(float dt) override;

private:
    // Internal: called by colliders and rigid bodies as they become live or not, and by the
    // character controller's sweeps; game code goes through those components and Physics.
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    void addCollider(Collider& collider);
    // `notify`: deliver the exits of its overlaps (false only when everything is being freed).
    void removeCollider(Collider& collider, bool notify);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    // The object's layer changed: the next sync reads it (it is not read otherwise).
    void layerChanged(const Collider& collider);
    void layerChanged(const Rigidbody& body);
    void wakeBody(Rigidbody& body);
    bool isBodySleeping(const Rigidbody& body) const;
    detail::WorldImpl& impl() { return *impl_; }

    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace eng
