/*
 * Mirrors the live colliders and rigid bodies in a Bullet world, with one record for each. Changes
 * in the scene mostly just mark records: touched (look again), pending (find out anew where the
 * collider belongs) or dirty (build the Bullet body again). The sync methods then work the marks
 * off in a fixed order, trying the cheap update in place first and falling back to resolve or
 * rebuildBody. A collider ends up either as a child shape of a body's compound or as a collision
 * object of its own.
 */
#include "engine/physics/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

namespace {

constexpr float kPoseEpsilon = 1e-5f;

}  // namespace

bool samePose(const Vec3& p0, const Quat& q0, const Vec3& p1, const Quat& q1) {
    const Vec3 dp = glm::abs(p0 - p1);
    if (dp.x > kPoseEpsilon || dp.y > kPoseEpsilon || dp.z > kPoseEpsilon) return false;
    // The squared distance between the quaternions (q and -q are one rotation), about 2 (1 - |dot|): it
    // is exactly 0 for equal rotations, where a dot product of unit quaternions may round below 1 - 1e-7
    // and read a body at rest as moved by code (which wakes it every time).
    const Quat d0 = q0 - q1, d1 = q0 + q1;
    // Taking the smaller of the two treats q and -q alike. A turn of a radians gives about a * a /
    // 4, so the limit lies near 0.0009 radians (0.05 degrees); smaller turns count as no move.
    return std::min(glm::dot(d0, d0), glm::dot(d1, d1)) < 2e-7f;
}

namespace {

bool sameScale(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= kPoseEpsilon && d.y <= kPoseEpsilon && d.z <= kPoseEpsilon;
}

// The transforms from `t` up to the root; reused to keep the walk allocation-free.
thread_local std::vector<const Transform*> pathBuffer;

// The result is the shared buffer of this thread: the next call overwrites it, so use it up before
// anything else walks a path.
const std::vector<const Transform*>& pathToRoot(const Transform& t) {
    pathBuffer.clear();
    for (const Transform* p = &t; p; p = p->parent()) pathBuffer.push_back(p);
    return pathBuffer;
}

// Disabled bodies are passed over, so a collider below one attaches to a live body further up or
// becomes static.
Rigidbody* liveBody(const GameObject& g) {
    for (auto& c : g.components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex2() & kFlagDynamic) o->activate(true);
        return true;
    }
};

}  // namespace

Pose worldPose(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g, const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    constexpr float kMin = 1e-3f;
    switch (g.shape) {
        case ColliderShape::Box: {
            // Absolute values keep a mirrored object's box valid, and the minimum keeps a flat one
            // from having no thickness: size (2, 1, 0) at scale (1, -3, 1) gives half extents (1,
            // 1.5, 0.001).
            const Vec3 half = glm::max(glm::abs(g.size) * s * 0.5f, Vec3(kMin));
            return std::make_unique<btBoxShape>(toBt(half));
        }
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::max(std::abs(g.radius) * std::max({s.x, s.y, s.z}), kMin));
        case ColliderShape::Capsule: {
            const float r = std::max(std::abs(g.radius) * std::max(s.x, s.z), kMin);
            // The height includes both caps, while Bullet wants only the cylinder between them.
            // Radius 0.5 and height 2 give a cylinder of 1; a height of 0.6 is raised to 1, which
            // leaves a cylinder of 0, in effect a sphere.
            const float h = std::max(std::abs(g.height) * s.y, 2 * r);
            return std::make_unique<btCapsuleShape>(r, h - 2 * r);
        }
        case ColliderShape::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // The signed scale is used here, so a mirrored object gets a mirrored hull. Passing
            // false puts off the bounds until all points are in, which makes the recalcLocalAabb
            // below necessary.
            if (g.points)
                for (const Vec3& p : *g.points) hull->addPoint(toBt(p * scale), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            return hull;
        }
    }
    return std::make_unique<btSphereShape>(kMin);
}

// The center is scaled, then turned, then moved: center (0, 0.5, 0) at scale 2 on an unturned
// object at (1, 0, 0) lands at (1, 1, 0). With `upright` the shape itself stays unturned, but its
// offset still follows the object's rotation.
btTransform shapeTransform(const ColliderGeometry& g, const Pose& pose, bool upright) {
    const Vec3 origin = pose.position + pose.rotation * (g.center * pose.scale);
    return btTransform(upright ? btQuaternion::getIdentity() : toBt(pose.rotation), toBt(origin));
}

// Reads the layer from user index 1 and the kFlag bits from user index 2. Bullet asks only when a
// pair forms, so a changed layer or flag has no effect on existing pairs until the object is
// removed and added again.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    const int fa = a->getUserIndex2(), fb = b->getUserIndex2();
    if ((fa | fb) & (kFlagTrigger | kFlagNoCollide)) return false;
    // At least one side must be able to react: static against kinematic, or two kinematic objects,
    // form no pair.
    if (!((fa | fb) & kFlagDynamic)) return false;
    return LayerMatrix::get().collides(a->getUserIndex(), b->getUserIndex());
}

// Bullet calls this at the end of a simulation call to copy poses into motion states. The bodies
// here have none, so the hook gathers the dynamic bodies that are still awake instead; sleeping
// ones have no new pose to report.
void StepWorld::synchronizeMotionStates() {
    awake.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isActive() && !body->isStaticOrKinematicObject()) awake.push_back(body);
    }
}

void ColliderRecord::poseChanged() { world->touch(*this); }
void BodyRecord::poseChanged() { world->touch(*this); }

// ---------------------------------------------------------------- life of the world

WorldImpl::WorldImpl() {
    world.setGravity(toBt(gravity));
    // With this callback set, Bullet no longer compares groups and masks, so the 1 and -1 passed
    // whenever an object is added filter nothing.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet now refreshes the bounds of active objects only, so code that moves a sleeping one
    // has to call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    matrixVersion = LayerMatrix::get().version();
}

// Bullet holds plain pointers to the objects and the filter, so everything is taken out before the
// records that own the objects are freed.
WorldImpl::~WorldImpl() {
    for (auto& r : colliders)
        if (r->object && r->inWorld) world.removeCollisionObject(r->object.get());
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
    world.getPairCache()->setOverlapFilterCallback(nullptr);
}

ColliderRecord* WorldImpl::record(const Collider& c) const { return static_cast<ColliderRecord*>(c.record_.value); }
BodyRecord* WorldImpl::record(const Rigidbody& rb) const { return static_cast<BodyRecord*>(rb.record_.value); }

ColliderRecord& WorldImpl::add(Collider& c) {
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.world = this;
    r.collider = &c;
    r.transform = &c.transform();
    r.character = dynamic_cast<CharacterController*>(&c);
    // seq is fixed for the record's life and gives the order of going live; index is the slot in
    // the vector and changes when another record is removed.
    r.seq = nextSeq++;
    r.index = colliders.size();
    c.record_.value = &r;
    colliders.push_back(std::move(owned));
    // A collider is often moved or reshaped right after it is added. prepareQuery syncs this list
    // even when it skips the full sync, so a ray cast in between sees the final state.
    freshRecords.push_back(&r);
    r.transform->addPoseListener(r);
    resolve(r);  // reads the pose: from here on every move is heard
    return r;
}

// The ended pairs are noted as colliders, not records, because the record is gone when the exits
// are delivered. Delivery comes last, when every list is consistent again, since a callback may
// add or remove colliders itself.
void WorldImpl::remove(ColliderRecord& r, bool notify) {
    std::vector<std::pair<Collider*, Collider*>> ended;
    std::erase_if(pairs, [&](const TriggerPair& p) {
        if (p.ra != &r && p.rb != &r) return false;
        ended.emplace_back(p.ra->collider, p.rb->collider);
        return true;
    });
    detach(r);
    r.transform->removePoseListener(r);
    if (r.pending) std::erase(pendingRecords, &r);
    if (r.listed) std::erase(touchedColliders, &r);
    std::erase(freshRecords, &r);
    r.collider->record_.value = nullptr;
    // Removal in constant time: the last record takes the free slot. With five records, removing
    // index 1 moves the one at index 4 to slot 1 and corrects its index. The order of the vector
    // is therefore not the order of going live.
    const size_t i = r.index;
    if (i + 1 != colliders.size()) {
        std::swap(colliders[i], colliders.back());
        colliders[i]->index = i;
    }
    colliders.pop_back();  // frees r
    // A scene being unloaded takes both sides with it: nobody is told.
    if (!notify || Engine::get().isUnloadingScene()) return;
    for (auto& [a, b] : ended) deliver(TriggerEvent::Exit, *a, *b);
}

BodyRecord& WorldImpl::add(Rigidbody& rb) {
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.world = this;
    b.rb = &rb;
    b.transform = &rb.transform();
    b.seq = nextSeq++;
    b.index = bodies.size();
    rb.record_.value = &b;
    // Mass 1 and the placeholder shape only get the body constructed; applyBodySettings and
    // rebuildBody put in the real values.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.placeholder);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    // Otherwise adding the body to the world would give it the world's gravity, also when
    // useGravity is off.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setSleepingThresholds(0.05f, 0.05f);
    bodies.push_back(std::move(owned));
    b.transform->addPoseListener(b);
    b.transform->poseVersion();  // read, so that every move from here on is heard
    touch(b);                    // velocities and a wake-up asked for before it went live
    if (rb.pendingForce_.value != Vec3(0) || rb.pendingImpulse_.value != Vec3(0)) addForces(b);
    // Colliders at or below this object may have been static or part of a body higher up; this
    // body may now be their nearest one.
    markSubtreePending(rb.transform());
    return b;
}

void WorldImpl::remove(BodyRecord& b) {
    // Orphan with a null body makes the detach inside the later resolve leave this body alone; its
    // record will be freed by then.
    for (ColliderRecord* p : b.parts) {
        p->body = nullptr;
        p->kind = RecordKind::Orphan;
        markPending(*p);
    }
    b.parts.clear();
    // Triggers hold a pointer to their body but are not in its parts, so they have to be searched
    // for.
    for (auto& r : colliders)
        if (r->body == &b) {  // triggers riding it
            r->body = nullptr;
            markPending(*r);
        }
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.transform->removePoseListener(b);
    if (b.listed) std::erase(touchedBodies, &b);
    if (b.forced) std::erase(forcedBodies, &b);
    if (b.awakeListed) std::erase(awakeBodies, &b);
    b.rb->record_.value = nullptr;
    const size_t i = b.index;
    if (i + 1 != bodies.size()) {
        std::swap(bodies[i], bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();
}

// ---------------------------------------------------------------- where each collider belongs

void WorldImpl::markPending(ColliderRecord& r) {
    // The flag keeps a record from being listed twice, and lets syncStructure and the sync loops
    // tell that a resolve is still due.
    if (r.pending) return;
    r.pending = true;
    pendingRecords.push_back(&r);
}

void WorldImpl::markSubtreePending(Transform& root) {
    for (auto& c : root.gameObject().components())
        if (auto* col = dynamic_cast<Collider*>(c.get()))
            if (ColliderRecord* r = record(*col)) markPending(*r);
    for (Transform* child : root.children()) markSubtreePending(*child);
}

// Undoes whatever role the record has and leaves it an Orphan outside Bullet, so resolve can start
// from nothing. It may be called on an Orphan too.
void WorldImpl::detach(ColliderRecord& r) {
    if (r.kind == RecordKind::Part && r.body) {
        BodyRecord& b = *r.body;
        std::erase(b.parts, &r);
        // The compound points to the shape without owning it, so the child has to go before the
        // shape is replaced or freed.
        if (b.compound) b.compound->removeChildShape(r.shape.get());
        markDirty(b);
        b.body->activate(true);
    }
    if (r.object && r.inWorld) {
        // Has to come before the removal, while the object still has its bounds: bodies asleep on
        // a floor that disappears must wake up to fall.
        if (r.kind == RecordKind::Static) wakeAround(*r.object);
        world.removeCollisionObject(r.object.get());
    }
    if (r.kind == RecordKind::Trigger) triggersDirty = true;
    r.inWorld = false;
    r.object.reset();
    r.body = nullptr;
    r.kind = RecordKind::Orphan;
}

// Decides from scratch what the collider is: character, trigger, part of the nearest live body at
// or above it, or static. All but a part get their own collision object; a part's shape enters
// Bullet when rebuildBody runs.
void WorldImpl::resolve(ColliderRecord& r) {
    detach(r);
    r.pending = false;
    Collider& c = *r.collider;
    r.layer = c.gameObject().layer();
    r.layerChanged = false;
    r.isTrigger = c.isTrigger() && !r.character;

    const auto& path = pathToRoot(c.transform());
    r.pose = worldPose(c.transform());
    r.poseVersion = c.transform().poseVersion();
    r.chain.clear();
    BodyRecord* body = nullptr;
    for (const Transform* t : path) {
        // The chain ends with the body's transform, or with the root if there is no body.
        // syncRecord compares it with the current path to notice a reparent.
        r.chain.push_back(const_cast<Transform*>(t));
        if (r.character) continue;
        // An enabled body without a record yet is passed over; its add marks this collider pending
        // again.
        if (Rigidbody* rb = liveBody(t->gameObject()))
            if ((body = record(*rb))) break;
    }

    r.geometry = c.geometry();
    r.shapeScale = r.pose.scale;
    r.shape = makeShape(r.geometry, r.shapeScale);

    if (r.character) {
        r.kind = RecordKind::Character;
        placeStandalone(r, kFlagKinematic | kFlagCharacter);
    } else if (r.isTrigger) {
        r.kind = RecordKind::Trigger;
        r.body = body;
        placeStandalone(r, kFlagTrigger | (body ? kFlagRides : 0));
        triggersDirty = true;
    } else if (body) {
        r.kind = RecordKind::Part;
        r.body = body;
        body->parts.push_back(&r);
        markDirty(*body);
    } else {
        r.kind = RecordKind::Static;
        placeStandalone(r, kFlagStatic);
        wakeAround(*r.object);
    }
}

void WorldImpl::placeStandalone(ColliderRecord& r, int flags) {
    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    o.setUserPointer(&r);
    // Layer and flags must be set before addCollisionObject, because pairs can form, and be
    // filtered, during that call.
    o.setUserIndex(r.layer);
    o.setUserIndex2(flags);
    int cf = 0;
    if (flags & (kFlagStatic | kFlagTrigger)) cf |= btCollisionObject::CF_STATIC_OBJECT;
    if (flags & kFlagTrigger) cf |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (flags & kFlagKinematic) cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(cf);
    o.setWorldTransform(shapeTransform(r.geometry, r.pose, r.character != nullptr));
    world.addCollisionObject(&o, 1, -1);
    setActivation(r);
    r.inWorld = true;
    r.changedPass = pass.count;
}

void WorldImpl::setActivation(ColliderRecord& r) {
    // Static colliders only move when code moves them: asleep, Bullet leaves their bounds alone. A
    // trigger stays awake, or the narrow phase would skip it against sleeping bodies resting inside.
    r.object->forceActivationState(r.kind == RecordKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

// Compares bounds only, so it may wake a body that does not touch. The padding reaches bodies
// resting with a small gap: for a floor whose top is at y = 0, those with their lower bound up to
// 0.05.
void WorldImpl::wakeAround(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    WakeCallback wake;
    broadphase.aabbTest(lo - pad, hi + pad, wake);
}

// ---------------------------------------------------------------- bodies

void WorldImpl::markDirty(BodyRecord& b) {
    b.dirty = true;
    bodiesDirty = true;
}

// Builds the compound from the current parts and puts the body into the world again, which makes
// Bullet filter its pairs anew. Child poses are relative to the body's position and rotation;
// scale is already in the shapes and offsets.
void WorldImpl::rebuildBody(BodyRecord& b) {
    Rigidbody& rb = *b.rb;
    if (b.inWorld) {
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    const Pose bp = worldPose(rb.transform());
    const Quat inverse = glm::inverse(bp.rotation);
    auto compound = std::make_unique<btCompoundShape>();
    b.partLayers = 0;
    for (ColliderRecord* p : b.parts) {
        p->pose = worldPose(p->collider->transform());
        Quat rel = quatIdentity();
        Vec3 relPos(0);
        if (&p->collider->gameObject() != &rb.gameObject()) {
            rel = glm::normalize(inverse * p->pose.rotation);
            // For a body at (1, 0, 0) turned 90 degrees about y, a part at (1, 0, -2) is at offset
            // (0, 0, -2) in the world and at (2, 0, 0) in the body.
            relPos = inverse * (p->pose.position - bp.position);
        }
        p->local = btTransform(toBt(rel), toBt(relPos + rel * (p->geometry.center * p->pose.scale)));
        compound->addChildShape(p->local, p->shape.get());
        // One bit for each layer in use: parts on layers 0 and 3 give 9. Layers must stay within 0
        // to 31 for the shift.
        b.partLayers |= 1u << p->layer;
    }
    // The body has to point to the new shape before the next line frees the old compound.
    b.body->setCollisionShape(b.parts.empty() ? static_cast<btCollisionShape*>(&b.placeholder) : compound.get());
    b.compound = std::move(compound);
    b.layer = rb.gameObject().layer();
    b.layerChanged = false;
    b.body->setUserIndex(b.layer);
    b.body->setUserIndex3(int(b.partLayers));
    b.position = bp.position;
    b.rotation = bp.rotation;
    const btTransform pose = toBt(bp.position, bp.rotation);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Needed before adding, since the filter reads the flags set here, and the inertia needs the
    // shape set above.
    applyBodySettings(b);
    world.addRigidBody(b.body.get(), 1, -1);
    b.inWorld = true;
    applyBodySettings(b);  // again: adding may reset gravity and activation
    if (!b.kinematic) {
        b.body->setLinearVelocity(toBt(rb.velocity_.value));
        b.body->setAngularVelocity(toBt(rb.angularVelocity_.value));
    }
    b.dirty = false;
    b.changedPass = pass.count;
}

// The values are kept in the record as well, clamped like the mass, so that syncBody can tell by
// comparison whether a setting changed.
void WorldImpl::applyBodySettings(BodyRecord& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    b.mass = std::max(rb.mass(), 1e-4f);
    b.gravity = rb.useGravity();
    b.freezeRotation = rb.freezeRotation();
    b.drag = rb.drag();
    b.angularDrag = rb.angularDrag();
    // A body without parts still moves, but this flag makes the filter refuse all its pairs, so
    // the placeholder shape touches nothing.
    int flags = kFlagBody | (b.parts.empty() ? kFlagNoCollide : 0);
    if (b.kinematic) {
        flags |= kFlagKinematic;
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= kFlagDynamic;
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(b.mass, inertia);
        body.setMassProps(b.mass, inertia);
        body.updateInertiaTensor();
        if (body.getActivationState() == DISABLE_DEACTIVATION || body.getActivationState() == ISLAND_SLEEPING)
            body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
        // Continuous collision for fast small bodies (a thrown bag must not pass through a bin wall).
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = hi - lo;
        // Bullet sweeps a sphere along the path when a step moves the body further than the
        // threshold. Bounds of 1 x 0.2 x 0.5 give a threshold of 0.1 and a sphere of radius 0.08,
        // which fits inside the thinnest side.
        const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    }
    body.setUserIndex2(flags);
    body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    if (b.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet multiplies velocity by (1 - damping)^dt, so this damping yields e^(-drag * t)
    // whatever the step length. Drag 1 gives damping 0.632, leaving 0.368 of the speed after one
    // second.
    body.setDamping(1.0f - std::exp(-std::max(0.0f, b.drag)), 1.0f - std::exp(-std::max(0.0f, b.angularDrag)));
    body.setGravity(b.gravity && !b.kinematic ? toBt(gravity) : btVector3(0, 0, 0));
}

void WorldImpl::syncBody(BodyRecord& b) {
    Rigidbody& rb = *b.rb;
    if (b.layerChanged) {
        b.layerChanged = false;
        b.dirty |= rb.gameObject().layer() != b.layer;
    }
    if (b.dirty || rb.isKinematic() != b.kinematic) {
        rebuildBody(b);
    } else if (std::max(rb.mass(), 1e-4f) != b.mass || rb.useGravity() != b.gravity ||
               rb.freezeRotation() != b.freezeRotation || rb.drag() != b.drag || rb.angularDrag() != b.angularDrag) {
        applyBodySettings(b);
    }
    btRigidBody& body = *b.body;
    const uint64_t version = b.transform->poseVersion();
    const bool touched = version != b.poseVersion;
    const Pose p = touched ? worldPose(*b.transform) : Pose{};
    b.poseVersion = version;
    // A newer version alone is not a move: the pose must also differ from the one the record
    // holds.
    if (touched && !samePose(p.position, p.rotation, b.position, b.rotation)) {
        const btTransform pose = toBt(p.position, p.rotation);
        // For a kinematic body Bullet works out the velocity from the gap between the
        // interpolation transform and this one: 0.1 m in a step of 0.02 s pushes at 5 m/s.
        body.setWorldTransform(pose);
        // A dynamic body set by code is teleported; a kinematic one moves (and pushes) unless it jumped.
        if (!b.kinematic || glm::length(p.position - b.position) > 1.0f) body.setInterpolationWorldTransform(pose);
        if (!b.kinematic) body.activate(true);
        b.position = p.position;
        b.rotation = p.rotation;
        world.updateSingleAabb(&body);
        b.changedPass = pass.count;
    }
    if (rb.velocityDirty_.value) {
        rb.velocityDirty_.value = false;
        if (!b.kinematic) {
            body.setLinearVelocity(toBt(rb.velocity_.value));
            body.setAngularVelocity(b.freezeRotation ? btVector3(0, 0, 0) : toBt(rb.angularVelocity_.value));
            body.activate(true);
        }
    }
    if (rb.wakeRequested_.value) {
        rb.wakeRequested_.value = false;
        body.activate(true);
    }
}

// ---------------------------------------------------------------- colliders

bool WorldImpl::syncRecord(ColliderRecord& r) {
    Collider& c = *r.collider;
    // Returning false means the collider may belong somewhere else now; the callers then mark it
    // pending so that resolve decides. True means the record is current or was updated in place.
    if (!r.character && c.isTrigger() != r.isTrigger) return false;

    const ColliderGeometry g = c.geometry();
    const Transform& t = *r.transform;
    const uint64_t version = t.poseVersion();
    // Neither moved nor reparented since the last sync (the version also grows on a reparent).
    if (version == r.poseVersion && !r.layerChanged && g == r.geometry) return true;
    const int layer = r.layerChanged ? c.gameObject().layer() : r.layer;
    r.layerChanged = false;

    const auto& path = pathToRoot(t);
    // The old chain must be the beginning of the new path. With a body, transforms above it may
    // change freely; without one the chain reached the root, so a longer path means a new ancestor
    // that may carry a body.
    if (path.size() < r.chain.size()) return false;
    for (size_t i = 0; i < r.chain.size(); ++i)
        if (path[i] != r.chain[i]) return false;
    if (!r.body && path.size() != r.chain.size()) return false;  // a root gained a parent
    const Pose pose = worldPose(t);
    r.poseVersion = version;

    const bool reshape = !(g == r.geometry) || !sameScale(pose.scale, r.shapeScale);
    const bool moved = !samePose(pose.position, pose.rotation, r.pose.position, r.pose.rotation);
    // The stored pose stays as it was, so slow creep adds up: at 4e-6 a sync, the third one
    // exceeds the tolerance and counts as a move.
    if (!reshape && !moved && layer == r.layer) return true;

    // A part on the body's own object needs nothing for a plain move, because syncBody moves the
    // whole body.
    if (r.kind == RecordKind::Part) {
        BodyRecord& b = *r.body;
        r.pose = pose;
        if (layer != r.layer || reshape) {
            r.layer = layer;
            if (reshape) {
                if (b.compound) b.compound->removeChildShape(r.shape.get());
                r.geometry = g;
                r.shapeScale = pose.scale;
                r.shape = makeShape(g, pose.scale);
            }
            markDirty(b);
        } else if (&c.gameObject() != &b.rb->gameObject() && !b.dirty) {
            // A collider below its body moved relative to it.
            const Quat inverse = glm::inverse(b.rotation);
            const Quat rel = glm::normalize(inverse * pose.rotation);
            // Relies on the body's recorded pose being current, which is why syncPoses handles
            // bodies before colliders.
            const Vec3 relPos = inverse * (pose.position - b.position);
            const btTransform local(toBt(rel), toBt(relPos + rel * (g.center * pose.scale)));
            const auto it = std::find(b.parts.begin(), b.parts.end(), &r);
            // Parts and child shapes have the same order after a rebuild. Removing a child upsets
            // it, but also marks the body dirty, and dirty bodies do not reach this branch.
            const int index = int(it - b.parts.begin());
            if (index < b.compound->getNumChildShapes()) b.compound->updateChildTransform(index, local, true);
            r.local = local;
            world.updateSingleAabb(b.body.get());
            b.changedPass = pass.count;
        }
        return true;
    }

    if (!r.object) return false;
    btCollisionObject& o = *r.object;
    r.changedPass = pass.count;
    const bool isStatic = r.kind == RecordKind::Static;
    // Woken at the old place here and at the new place below: bodies may lose their support at one
    // and be pushed at the other.
    if (isStatic) wakeAround(o);
    r.pose = pose;
    if (reshape || layer != r.layer) {
        // Re-adding refreshes the broadphase pairs and the pair algorithms for the new shape.
        world.removeCollisionObject(&o);
        r.layer = layer;
        o.setUserIndex(layer);
        if (reshape) {
            r.geometry = g;
            r.shapeScale = pose.scale;
            // Held in a local until the object points to it; assigning to r.shape at once would
            // free the shape still in use.
            auto shape = makeShape(g, pose.scale);
            o.setCollisionShape(shape.get());
            r.shape = std::move(shape);
        }
        o.setWorldTransform(shapeTransform(r.geometry, pose, r.character != nullptr));
        world.addCollisionObject(&o, 1, -1);
        setActivation(r);
    } else {
        updateStandaloneTransform(r);
    }
    if (isStatic) wakeAround(o);
    return true;
}

void WorldImpl::updateStandaloneTransform(ColliderRecord& r) {
    r.object->setWorldTransform(shapeTransform(r.geometry, r.pose, r.character != nullptr));
    world.updateSingleAabb(r.object.get());
}

void WorldImpl::refreshFilters() {
    // Pairs are filtered when they form: re-adding every object lets the new matrix decide.
    for (auto& r : colliders)
        if (r->object && r->inWorld) {
            world.removeCollisionObject(r->object.get());
            world.addCollisionObject(r->object.get(), 1, -1);
            setActivation(*r);
            r->changedPass = pass.count;
        }
    // rebuildBody removes and adds each body, which filters its pairs again.
    for (auto& b : bodies) markDirty(*b);
}

// The order matters: a new matrix marks bodies dirty, and resolving colliders changes parts and
// triggers, so bodies and the trigger list come after both.
void WorldImpl::syncStructure() {
    if (LayerMatrix::get().version() != matrixVersion) {
        matrixVersion = LayerMatrix::get().version();
        refreshFilters();
    }
    while (!pendingRecords.empty()) {
        // Moved out first, so that records marked during the loop go into a fresh list and get
        // another round.
        auto list = std::move(pendingRecords);
        pendingRecords.clear();
        for (ColliderRecord* r : list)
            if (r->pending) resolve(*r);
    }
    if (bodiesDirty) {
        bodiesDirty = false;
        for (auto& b : bodies)
            if (b->dirty) rebuildBody(*b);
    }
    if (triggersDirty) {
        triggersDirty = false;
        triggers.clear();
        for (auto& r : colliders)
            if (r->kind == RecordKind::Trigger && r->inWorld) triggers.push_back(r.get());
        // Removals shuffle the vector: taking the first of four leaves seq 3, 1, 2, which the sort
        // turns back into 1, 2, 3.
        std::sort(triggers.begin(), triggers.end(),
                  [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
    }
}

// `touched` means a sync is due, `listed` that the record is in the list. They are separate
// because syncTriggerPoses clears only the first; the record stays listed, and a later touch must
// not add it twice.
void WorldImpl::touch(ColliderRecord& r) {
    r.touched = true;
    if (r.listed) return;
    r.listed = true;
    touchedColliders.push_back(&r);
}

void WorldImpl::touch(BodyRecord& b) {
    b.touched = true;
    if (b.listed) return;
    b.listed = true;
    touchedBodies.push_back(&b);
}

void WorldImpl::addForces(BodyRecord& b) {
    if (b.forced) return;
    b.forced = true;
    forcedBodies.push_back(&b);
}

// Syncs the touched records of `list` in the order given, leaving the others untouched.
void WorldImpl::syncColliders(std::vector<ColliderRecord*>& list) {
    for (ColliderRecord* r : list) {
        if (!r->touched) continue;
        r->touched = false;
        // A pending record needs no sync here, since resolve reads its pose, shape and layer anew.
        if (!r->pending && !syncRecord(*r)) markPending(*r);
    }
}

// Only what moved or changed since the last sync, in the order of the records (the order Bullet is
// told of changes shapes its broadphase, hence the simulation).
void WorldImpl::syncPoses() {
    // Run first so that each record has its right body before poses are compared, and again at the
    // end for whatever the syncs marked pending or dirty.
    syncStructure();
    auto byIndex = [](const auto* a, const auto* b) { return a->index < b->index; };
    std::sort(touchedBodies.begin(), touchedBodies.end(), byIndex);
    for (BodyRecord* b : touchedBodies) {
        b->listed = false;
        if (!b->touched) continue;
        b->touched = false;
        syncBody(*b);
    }
    touchedBodies.clear();
    std::sort(touchedColliders.begin(), touchedColliders.end(), byIndex);
    syncColliders(touchedColliders);
    for (ColliderRecord* r : touchedColliders) r->listed = false;
    touchedColliders.clear();
    syncStructure();
    posesStale = false;
    freshRecords.clear();
}

// After the write-back: the trigger volumes that moved with their bodies, in the trigger order.
void WorldImpl::syncTriggerPoses() {
    syncStructure();
    // Other touched records, such as parts, keep their marks and wait for the next syncPoses.
    scratch.clear();
    for (ColliderRecord* r : touchedColliders)
        if (r->touched && r->kind == RecordKind::Trigger && r->inWorld) scratch.push_back(r);
    std::sort(scratch.begin(), scratch.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
    syncColliders(scratch);
    syncStructure();
}

void WorldImpl::prepareQuery() {
    if (posesStale) {
        syncPoses();
        return;
    }
    // With poses not stale, only colliders added since the last full sync are brought up to date;
    // moves of older ones wait for syncPoses. An unchanged record costs little, as syncRecord
    // returns early.
    for (ColliderRecord* r : freshRecords)
        if (!r->pending && !syncRecord(*r)) markPending(*r);
    syncStructure();
}

}  // namespace eng::detail
