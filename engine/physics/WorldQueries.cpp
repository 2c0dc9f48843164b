// Queries on the physics world: ray casts, and the character controller's sweeps.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

namespace {

// Filters in two stages: needsCollision drops whole objects by their flags and layers, then
// addSingleResult checks the layer of the part struck. record stays null until a hit passes both,
// so raycast tests it to learn whether anything was found.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const WorldImpl& w, LayerMask mask) : world(w), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int f = o->getUserIndex2();
        if (f & (kFlagTrigger | kFlagNoCollide)) return false;
        // A body passes if at least one of its parts is on a wanted layer. With parts on layers 2
        // and 5 the layer bits are 36; a mask of 32 (layer 5 only) gives 32, so the body is tested
        // and a hit on its layer 2 part is refused later.
        if (f & kFlagBody) return (partLayersOf(*o) & mask) != 0;
        return (mask >> o->getUserIndex() & 1u) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound this index is the child struck, which recordOf maps to the body's part.
        // With -1, recordOf falls back to a body's first part; a standalone object has its own
        // record whatever the index.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* rec = world.recordOf(r.m_collisionObject, child);
        // Another part of the same body may lie on a masked-out layer: skip it and keep looking.
        if (!rec || !(mask >> rec->layer & 1u)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        record = rec;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    const WorldImpl& world;
    LayerMask mask;
    ColliderRecord* record = nullptr;
    btVector3 normal{0, 0, 0};
};

// Clips the ray origin + t * dir, t in [t0, t1], to a box; false when it misses the box.
bool clipToBox(const Vec3& origin, const Vec3& dir, const Vec3& lo, const Vec3& hi, float& t0, float& t1) {
    // Narrows [t0, t1] axis by axis to the stretch between the box's two planes. An origin inside
    // the box leaves t0 as it was.
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this axis's planes never crosses them, and dividing by its component
        // would blow up: it is either between them all along or misses.
        if (std::abs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / dir[axis];
        float b = (hi[axis] - origin[axis]) / dir[axis];
        // A ray going down the axis meets the high plane first: from 10 in direction -1, a box
        // from 2 to 5 gives a = 8 and b = 5, swapped to enter at 5 and leave at 8.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const WorldImpl& w, const ColliderRecord& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(self), motion((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.blocksCharacter(self, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // The normal points out of the struck surface. A surface the move leaves or grazes (the floor
        // under a step up or a walk) does not stop it.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Walking along x over a floor with normal (0, 1, 0) gives 0 and is ignored; a wall facing
        // the move gives -1 and counts. Returning the unchanged fraction lets the sweep go on to
        // other surfaces.
        if (n.dot(motion) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const WorldImpl& world;
    const ColliderRecord& self;
    btVector3 motion;
};

// Gathers one push per overlapping object for depenetrate. A pair can report several contact
// points, and adding them all up would push the character out several times over.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const WorldImpl& w, const ColliderRecord& self) : world(w), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.blocksCharacter(self, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet's contact distance is negative while shapes overlap, so a distance of -0.02 is a
        // depth of 0.02.
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // The character may come as either of the two objects. When it is B, the normal points
        // from it into the obstacle and has to be flipped to push it out.
        const bool selfIsA = w0->getCollisionObject() == self.object.get();
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        // The normal on B points from B towards A.
        const Vec3 n = toVec(cp.m_normalWorldOnB) * (selfIsA ? 1.0f : -1.0f);
        for (auto& [object, p] : push)
            if (object == other) {
                if (depth > p.depth) p = {depth, n};
                return 0;
            }
        push.push_back({other, {depth, n}});
        return 0;
    }
    struct Push {
        float depth = 0;
        Vec3 normal{0, 0, 0};
    };
    const WorldImpl& world;
    const ColliderRecord& self;
    std::vector<std::pair<const btCollisionObject*, Push>> push;  // deepest contact per object
};

}  // namespace

bool WorldImpl::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, RaycastHit* hit) {
    if (hit) *hit = RaycastHit{};
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too. The hit has already been reset,
    // so a failed cast leaves no old result in it.
    if (!(length > 1e-12f) || !(maxDistance > 0) || mask == 0) return false;
    // Must come before the bounds are read and the ray is cast, as both depend on objects being
    // where the scene has them.
    prepareQuery();
    const Vec3 dir = direction / length;

    // An unlimited ray is clipped to the bounds of everything in the world, which also keeps the hit
    // point precise for long rays.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float t0 = 0, t1 = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    const Vec3 pad(1.0f);
    if (!clipToBox(origin, dir, toVec(lo) - pad, toVec(hi) + pad, t0, t1)) return false;

    const btVector3 from = toBt(origin + dir * t0), to = toBt(origin + dir * t1);
    RayCallback cb(*this, mask);
    world.rayTest(from, to, cb);
    if (!cb.record) return false;
    if (hit) {
        ColliderRecord& r = *cb.record;
        hit->collider = r.collider;
        // Only a part gives a rigidbody; for other colliders bodyOwner below falls back to the
        // collider's own object.
        hit->rigidbody = r.kind == RecordKind::Part && r.body ? r.body->rb : nullptr;
        hit->gameObject = &r.collider->gameObject();
        hit->bodyOwner = hit->rigidbody ? &hit->rigidbody->gameObject() : hit->gameObject;
        hit->transform = &hit->bodyOwner->transform();
        // The fraction is along the clipped ray, not the caller's. Straight down from y = 100 onto
        // a world spanning 0 to 10, padded to -1 and 11, t0 is 89 and t1 is 101; a hit at y = 10
        // has fraction 1/12, so the distance is 89 + 12/12 = 90.
        hit->distance = t0 + cb.m_closestHitFraction * (t1 - t0);
        hit->point = origin + dir * hit->distance;
        Vec3 n = toVec(cb.normal);
        if (glm::length(n) > 1e-6f) n = glm::normalize(n);
        if (glm::dot(n, dir) > 0) n = -n;
        hit->normal = n;
    }
    return true;
}

// The one rule shared by the sweep, the ground ray and the push-out, so that they agree on what is
// solid. Dynamic bodies do not block, and a body is judged by its object's layer, not by its
// parts' layers.
bool WorldImpl::blocksCharacter(const ColliderRecord& character, const btCollisionObject& other) const {
    if (&other == character.object.get()) return false;
    const int f = other.getUserIndex2();
    if (f & (kFlagTrigger | kFlagNoCollide | kFlagDynamic)) return false;
    return LayerMatrix::get().collides(character.layer, other.getUserIndex());
}

// Unlike raycast, this does not call prepareQuery: it tests against the poses Bullet holds at the
// time. Without a collision object it reports no hit and a fraction of 1, a free move.
SweepResult WorldImpl::sweep(ColliderRecord& character, const Vec3& from, const Vec3& to) {
    SweepResult result;
    if (!character.object) return result;
    // Identity rotations at both ends keep the capsule upright whatever the character's own
    // rotation.
    const btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(to));
    SweepCallback cb(*this, character, a.getOrigin(), b.getOrigin());
    world.convexSweepTest(static_cast<const btConvexShape*>(character.shape.get()), a, b, cb, 0.0f);
    if (!cb.hasHit()) return result;
    result.hit = true;
    result.fraction = cb.m_closestHitFraction;
    Vec3 n = toVec(cb.m_hitNormalWorld);
    if (glm::length(n) > 1e-6f) n = glm::normalize(n);
    if (glm::dot(n, to - from) > 0) n = -n;
    result.normal = n;
    result.point = toVec(cb.m_hitPointWorld);
    return result;
}

bool WorldImpl::groundBelow(const ColliderRecord& character, const Vec3& point, float depth, float minWalkableY) {
    struct GroundCallback : btCollisionWorld::ClosestRayResultCallback {
        GroundCallback(const WorldImpl& w, const ColliderRecord& self, const btVector3& from, const btVector3& to)
            : ClosestRayResultCallback(from, to), world(w), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return world.blocksCharacter(self, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        const WorldImpl& world;
        const ColliderRecord& self;
    };
    const btVector3 from = toBt(point), to = toBt(point - Vec3(0, depth, 0));
    GroundCallback cb(*this, character, from, to);
    world.rayTest(from, to, cb);
    // Only the nearest blocking surface is judged. The y of a unit normal is the cosine of the
    // slope: at 60 degrees it is 0.5, too steep for a minimum of 0.7. hasHit comes first because
    // the normal is set only by a hit.
    return cb.hasHit() && cb.m_hitNormalWorld.normalized().y() >= minWalkableY;
}

Vec3 WorldImpl::depenetrate(ColliderRecord& character, Vec3 position) {
    if (!character.object) return position;
    btCollisionObject& o = *character.object;
    // Leaving one obstacle can press the capsule into another, so contacts are gathered afresh
    // after each correction, at most four times.
    for (int iteration = 0; iteration < 4; ++iteration) {
        o.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(position)));
        PenetrationCallback cb(*this, character);
        world.contactTest(&o, cb);
        if (cb.push.empty()) break;
        Vec3 correction(0);
        // The extra 0.001 leaves a small gap: a floor overlapped by 0.02 lifts the capsule by
        // 0.021. Pushes from different objects add up, so a floor and a wall are both left in one
        // pass.
        for (auto& [other, p] : cb.push) correction += p.normal * (p.depth + 1e-3f);
        position += correction;
    }
    // The last pass may have corrected the position after placing the object, so it is placed
    // again; its broadphase box is then refreshed to match for later tests.
    o.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(position)));
    world.updateSingleAabb(&o);
    return position;
}

}  // namespace eng::detail
