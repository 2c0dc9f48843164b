#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

namespace {

// One move's sweeps through the world, for one character.
struct Mover {
    detail::WorldImpl& world;
    detail::ColliderRecord& self;
    float skin;
    float minWalkableY;  // cosine of the slope limit
    float maxEdgeY;      // highest edge to stand on: the step height above the capsule's bottom
    int flags = CollidedNone;

    // Moves `p` along `motion`, sliding along what it strikes. `walls`: surfaces steeper than the
    // slope limit are treated as vertical, so sliding along them never lifts the character.
    Vec3 slide(Vec3 p, const Vec3& motion, bool walls) {
        Vec3 remaining = motion;
        for (int i = 0; i < 4; ++i) {
            const float dist = glm::length(remaining);
            if (dist < 1e-6f) break;
            const detail::SweepResult hit = world.sweep(self, p, p + remaining);
            if (!hit.hit) {
                p += remaining;
                break;
            }
            const Vec3 dir = remaining / dist;
            const float travel = std::max(0.0f, hit.fraction * dist - skin);
            p += dir * travel;
            Vec3 n = hit.normal;
            if (n.y < minWalkableY) {
                if (n.y < -0.5f) flags |= CollidedAbove;
                else flags |= CollidedSides;
                if (walls) {
                    n.y = 0;
                    if (glm::length(n) < 1e-6f) break;
                    n = glm::normalize(n);
                }
            } else {
                flags |= CollidedBelow;
            }
            const Vec3 rest = dir * (dist - travel);
            remaining = rest - n * glm::dot(rest, n);
            if (glm::dot(remaining, motion) <= 0) break;  // never bounce back against the wish
        }
        return p;
    }

    struct Result {
        Vec3 position;
        bool grounded = false;
        bool settled = true;  // false: it came down onto a surface too steep to stand on
    };

    // Up by the wished rise plus `stepUp`, across with sliding, then down again by the step, the wished
    // fall and (when it stood on the ground) `snap`, so that walking down steps keeps to the floor.
    Result attempt(Vec3 p, const Vec3& displacement, float stepUp, bool wasGrounded, float snapDistance) {
        Result out;
        const Vec3 horizontal(displacement.x, 0, displacement.z);
        const float rise = std::max(0.0f, displacement.y);
        const float fall = std::max(0.0f, -displacement.y);
        detail::SweepResult hit;
        float risen = 0;
        if (rise + stepUp > 0) {
            risen = vertical(p, rise + stepUp, hit);
            if (hit.hit && rise > 0 && risen < rise) flags |= CollidedAbove;
            p.y += risen;
        }
        const float stepped = std::max(0.0f, risen - rise);  // the part of the rise to take back

        if (glm::length(horizontal) > 1e-6f) p = slide(p, horizontal, true);

        const float snap = wasGrounded && displacement.y <= 0 ? snapDistance : 0.0f;
        const float down = stepped + fall + snap;
        if (down > 0) {
            const float moved = vertical(p, -down, hit);
            if (hit.hit && standsOn(hit)) {
                p.y += moved;
                out.grounded = true;
                flags |= CollidedBelow;
            } else if (hit.hit) {
                // Too steep to stand on: go no further than wished, and slide down along it.
                const float wished = stepped + fall;
                p.y -= std::min(-moved, wished);
                flags |= CollidedSides;
                out.settled = false;
                const float left = wished + moved;
                if (left > 1e-6f) {
                    const Vec3 rest(0, -left, 0);
                    p = slide(p, rest - hit.normal * glm::dot(rest, hit.normal), false);
                }
            } else {
                p.y -= stepped + fall;
            }
        }
        out.position = p;
        return out;
    }

    // Ground under the capsule: a walkable surface, or the edge of one (the capsule's round bottom
    // meets a ledge's edge at a slant while the top beyond it is flat).
    bool standsOn(const detail::SweepResult& hit) {
        if (hit.normal.y >= minWalkableY) return true;
        if (hit.normal.y <= 0.05f || hit.point.y > maxEdgeY) return false;
        Vec3 inward(-hit.normal.x, 0, -hit.normal.z);
        inward = glm::length(inward) > 1e-6f ? glm::normalize(inward) * 0.01f : Vec3(0);
        return world.groundBelow(self, hit.point + inward + Vec3(0, 0.05f, 0), 0.1f, minWalkableY);
    }

    // Sweeps straight up or down by `distance` (signed); returns the distance actually travelled and
    // the surface struck, if any.
    float vertical(const Vec3& p, float distance, detail::SweepResult& hit) {
        hit = world.sweep(self, p, p + Vec3(0, distance, 0));
        if (!hit.hit) return distance;
        const float travel = std::max(0.0f, hit.fraction * std::abs(distance) - skin);
        return distance > 0 ? travel : -travel;
    }
};

}  // namespace

ColliderGeometry CharacterController::geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = center();
    g.radius = radius_;
    g.height = height_;
    return g;
}

void CharacterController::onLive() {
    grounded_ = false;
    flags_ = CollidedNone;
    fallSpeed_ = 0;
    velocity_ = Vec3(0);
    Collider::onLive();
}

int CharacterController::move(const Vec3& displacement) {
    if (!isActiveAndEnabled()) return CollidedNone;
    PhysicsWorld& physics = PhysicsWorld::get();
    detail::WorldImpl& world = physics.impl();
    world.prepareQuery();
    detail::ColliderRecord* self = world.record(*this);
    if (!self || !self->object) return CollidedNone;

    // The capsule follows the transform as it is now: whatever code set last wins.
    Transform& t = transform();
    const Vec3 start = t.position();
    const detail::Pose pose = detail::worldPose(t);
    const Vec3 offset = pose.rotation * (center() * pose.scale);

    Vec3 p = world.depenetrate(*self, start + offset);
    const float skin = std::max(skinWidth, 1e-3f);
    const float halfHeight = detail::capsuleHalfHeight(*self->shape);
    Mover m{world, *self, skin, std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f))),
            p.y - halfHeight + std::max(0.0f, stepOffset) + skin};

    const Vec3 horizontal(displacement.x, 0, displacement.z);
    const bool walking = glm::length(horizontal) > 1e-6f;
    const float stepUp = grounded_ && walking ? std::max(0.0f, stepOffset) + m.skin : 0.0f;
    Mover::Result r = m.attempt(p, displacement, stepUp, grounded_, std::max(0.0f, stepOffset));
    // Stepping up led onto something too steep to stand on (a ledge too high): walk without the step.
    if (!r.settled && stepUp > 0) {
        m.flags = CollidedNone;
        r = m.attempt(p, displacement, 0.0f, grounded_, std::max(0.0f, stepOffset));
    }
    p = r.position;
    grounded_ = r.grounded;

    t.setPosition(p - offset);
    self->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(p)));
    world.world.updateSingleAabb(self->object.get());
    self->pose = detail::worldPose(t);

    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vec3(0);
    flags_ = m.flags;
    return flags_;
}

int CharacterController::simpleMove(const Vec3& velocity) {
    if (!isActiveAndEnabled()) return CollidedNone;
    const float dt = Time::deltaTime();
    if (dt <= 0) return flags_;
    fallSpeed_ = grounded_ ? 0.0f : fallSpeed_;
    fallSpeed_ += PhysicsWorld::get().gravity().y * dt;
    const int flags = move(Vec3(velocity.x * dt, fallSpeed_ * dt, velocity.z * dt));
    if (grounded_) fallSpeed_ = 0;
    return flags;
}

}  // namespace eng
