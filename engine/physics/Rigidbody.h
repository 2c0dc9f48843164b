#pragma once
// A rigid body: makes its object (with the colliders on it and below it) move under physics.
//
//  - Dynamic (not kinematic): gravity, forces and collisions move it; after every physics step
//    its pose is written back to its object's transform. Setting the transform directly teleports
//    the body at the next step (velocity kept).
//  - Kinematic (setKinematic(true)): it follows its object's transform at every physics step (a
//    carried object parented under a hold point moves with it) and pushes dynamic bodies; forces do
//    nothing.
// Kinematic, mass, gravity, frozen rotation and the drags may be changed at any time; the change takes
// effect at the next physics step, before that step's forces. A body that is switched off
// (component disabled or object inactive) leaves the world and comes back at rest.
// Without any live collider the body still moves (gravity, forces) but touches nothing.
// Collisions between bodies use the layer of the body's object (Physics::setLayerCollision); ray casts
// and trigger volumes look at each collider's own layer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

namespace detail {
struct WorldImpl;
}
enum class ForceMode {
    Force,    // spread over one physics step: velocity change = force / mass * step
    Impulse,  // at once: velocity change = force / mass
};

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    // Kilograms; values below 0.0001 are treated as 0.0001.
    float mass() const { return mass_; }
    void setMass(float mass) { setSetting(mass_, mass); }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { setSetting(useGravity_, use); }
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic) { setSetting(isKinematic_, kinematic); }
    // True: collisions never turn the body.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze) { setSetting(freezeRotation_, freeze); }
    // Linear: velocity decays as e^(-drag * t).
    float drag() const { return drag_; }
    void setDrag(float drag) { setSetting(drag_, drag); }
    // The same for the angular velocity.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { setSetting(angularDrag_, drag); }

    // Linear velocity in world space (m/s), as of the last physics step or the last setVelocity.
    Vec3 velocity() const { return velocity_.value; }
    void setVelocity(const Vec3& v);
    // Angular velocity in world space (radians/s).
    Vec3 angularVelocity() const { return angularVelocity_.value; }
    void setAngularVelocity(const Vec3& w);

    // Accumulated and applied at the next physics step (ignored while kinematic then).
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // True when the physics world put the body to rest (no motion for a while).
    bool isSleeping() const;
    void wakeUp();

protected:
    void onLive() override;
    void onNotLive() override;
    void onFreed() override;
    void onLayerChanged() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    // Tells the physics world to look at the body again at its next sync.
    void changed();
    template <class T>
    void setSetting(T& field, T value) {
        field = value;
        changed();
    }

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    NoCopy<Vec3> velocity_;  // a copy starts at rest
    NoCopy<Vec3> angularVelocity_;
    NoCopy<bool> velocityDirty_;
    NoCopy<Vec3> pendingForce_;    // ForceMode::Force sum
    NoCopy<Vec3> pendingImpulse_;  // ForceMode::Impulse sum
    NoCopy<bool> wakeRequested_;
    NoCopy<void*> record_;
};

}  // namespace eng
