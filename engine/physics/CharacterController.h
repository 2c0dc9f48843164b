#pragma once
// A character controller: an upright capsule that code moves with move(); no forces act on it.
//
// move(displacement) sweeps the capsule through the static and kinematic geometry: it slides along
// walls, climbs ledges up to `stepOffset`, walks up slopes up to `slopeLimit`, keeps to the floor when
// walking down steps, and never passes through solid colliders. Dynamic rigid bodies neither block
// nor push it; they are shoved aside by its capsule. Gravity is the caller's part (pass a downward
// displacement), or use simpleMove, which adds the world's gravity itself.
//
// It is a collider: ray casts strike its capsule, and it fires trigger volumes like a moving body.
// Its pose is always its object's transform: setting the transform directly (e.g. switching the
// object off, setting its pose, switching it on) sticks, and the next move starts from there.
#include "engine/physics/Collider.h"

namespace eng {

// What the last move touched (bits).
enum CollisionFlags : int {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterController : public ComponentOf<CharacterController, Collider> {
public:
    CharacterController() = default;
    CharacterController(float radius, float height, Vec3 center = {0, 0, 0})
        : ComponentOf(center), radius_(radius), height_(height) {}

    // The capsule (around center()): its radius and total height, caps included.
    float radius() const { return radius_; }
    void setRadius(float radius) { setShape(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { setShape(height_, height); }

    // How it moves, read by each move.
    float stepOffset = 0.3f;   // highest ledge it walks onto
    float slopeLimit = 45.0f;  // steepest walkable slope in degrees
    float skinWidth = 0.02f;   // gap kept to surfaces

    // Moves by `displacement` (world space) with collisions; returns what it touched. Does nothing
    // (returns CollidedNone) while the controller is not live.
    int move(const Vec3& displacement);
    // Walks at `velocity` (world space, y ignored) for this frame's game time, falling under the
    // physics world's gravity while there is no floor under it.
    int simpleMove(const Vec3& velocity);

    // Standing on walkable ground after the last move.
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // Velocity of the last move (its displacement over the frame's game time).
    Vec3 velocity() const { return velocity_; }

    ColliderGeometry geometry() const override;

protected:
    // Switched on (e.g. after a teleport), it starts afresh: not grounded, not falling.
    void onLive() override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool grounded_ = false;
    int flags_ = CollidedNone;
    float fallSpeed_ = 0;
    Vec3 velocity_{0, 0, 0};
};

}  // namespace eng
