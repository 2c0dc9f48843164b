// The physics world's fixed step: forces, Bullet, write-back, then trigger volumes.
#include <algorithm>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

namespace {

// Collects the colliders overlapping one trigger volume, by the trigger rules of PhysicsWorld.h.
// `previous`: when the volume stands still and is as it was at the last pass, that pass's pairs of
// it; a body asleep since then, and not changed, is where it was: its pairs are taken over untested.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const WorldImpl& w, const ColliderRecord& t, uint32_t sees, std::vector<ColliderRecord*>& out,
                    std::span<const TriggerPair> previous, bool reuse)
        : world(w), trigger(t), moving(t.moving()), sees(sees), out(out), previous(previous), reuse(reuse) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int f = o->getUserIndex2();
        if (f & kFlagNoCollide) return false;
        if (f & kFlagBody) {
            if (o->getUserPointer() == trigger.body || !(partLayersOf(*o) & sees)) return false;
            if (!reuse || !(f & kFlagDynamic) || o->isActive()) return true;
            auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
            if (b->changedPass >= world.pass.count) return true;
            for (const TriggerPair& p : previous)
                if (p.rb->body == b && p.rb->kind == RecordKind::Part) out.push_back(p.rb);
            return false;
        }
        if (!moving && !(f & (kFlagRides | kFlagCharacter))) return false;  // neither of the two moves
        if (f & kFlagTrigger) {
            auto* r = static_cast<const ColliderRecord*>(o->getUserPointer());
            if (r->seq <= trigger.seq) return false;  // each pair of volumes is tested once
            if (r->body && r->body == trigger.body) return false;
        }
        return (sees >> o->getUserIndex() & 1u) != 0;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == trigger.object.get() ? w1 : w0;
        // A pair's contact points come one after the other: the first one tells.
        if (other->getCollisionObject() == last && other->m_index == lastIndex) return 0;
        last = other->getCollisionObject();
        lastIndex = other->m_index;
        ColliderRecord* r = world.recordOf(last, lastIndex);
        if (r && (sees >> r->layer & 1u)) out.push_back(r);
        return 0;
    }

    const WorldImpl& world;
    const ColliderRecord& trigger;
    bool moving;
    uint32_t sees;
    std::vector<ColliderRecord*>& out;
    std::span<const TriggerPair> previous;
    bool reuse;
    const btCollisionObject* last = nullptr;
    int lastIndex = -1;
};

void callBehaviours(GameObject& g, TriggerEvent e, Collider& other) {
    if (!g.activeInHierarchy()) return;  // being switched off: its behaviours are going quiet
    // Behaviours added by a callback wait for the next event; the list may be rebuilt meanwhile, but
    // only ever grows at its end within a step.
    const size_t count = g.behaviours().size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = g.behaviours()[i];
        if (!b->isActiveAndEnabled()) continue;
        switch (e) {
            case TriggerEvent::Enter: b->onTriggerEnter(other); break;
            case TriggerEvent::Stay: b->onTriggerStay(other); break;
            case TriggerEvent::Exit: b->onTriggerExit(other); break;
        }
    }
}

}  // namespace

// The object carrying the collider's rigid body (or its own), from its record while that is current:
// registered, placed, not moved or reparented since (a callback may have changed the hierarchy).
GameObject& WorldImpl::bodyOwner(const Collider& c) const {
    const ColliderRecord* r = record(c);
    if (!r || r->pending || r->character || r->poseVersion != r->transform->poseVersion()) return c.bodyOwner();
    if ((r->kind == RecordKind::Part || r->kind == RecordKind::Trigger) && r->body) return r->body->rb->gameObject();
    if (r->kind == RecordKind::Part || r->kind == RecordKind::Trigger || r->kind == RecordKind::Static)
        return c.gameObject();
    return c.bodyOwner();
}

// One side of a pair: the collider's object, then the object carrying its rigid body.
void WorldImpl::deliverSide(TriggerEvent e, Collider& self, Collider& other) {
    if (self.isPendingDestroy() || self.gameObject().isPendingDestroy()) return;
    GameObject& g = self.gameObject();
    GameObject& owner = bodyOwner(self);
    callBehaviours(g, e, other);
    if (&owner != &g && !owner.isPendingDestroy()) callBehaviours(owner, e, other);
}

void WorldImpl::step(float dt) {
    syncPoses();
    applyForces(dt);
    world.stepSimulation(dt, 0, dt);
    world.updateAabbs();  // bounds of the moved bodies, for the trigger tests and queries
    writeBack();
    syncTriggerPoses();
    triggerPass();
}

void WorldImpl::applyForces(float dt) {
    for (BodyRecord* b : forcedBodies) {
        b->forced = false;
        Rigidbody& rb = *b->rb;
        const Vec3 force = rb.pendingForce_.value, impulse = rb.pendingImpulse_.value;
        rb.pendingForce_.value = Vec3(0);
        rb.pendingImpulse_.value = Vec3(0);
        if (b->kinematic || !b->inWorld || (force == Vec3(0) && impulse == Vec3(0))) continue;
        const Vec3 dv = (force * dt + impulse) / b->mass;
        b->body->setLinearVelocity(b->body->getLinearVelocity() + toBt(dv));
        b->body->activate(true);
    }
    forcedBodies.clear();
}

// The dynamic bodies Bullet has awake, and those that fell asleep in this step; a body asleep since
// the last write-back keeps what it had (Bullet left its velocities alone, and whatever changes them
// wakes it first).
void WorldImpl::writeBack() {
    ++stepCount;
    for (btRigidBody* awake : world.awake) {
        BodyRecord* b = static_cast<BodyRecord*>(awake->getUserPointer());
        if (b->kinematic || !b->inWorld) continue;
        b->awakeStep = stepCount;
        b->restWritten = false;
        btRigidBody& body = *b->body;
        Rigidbody& rb = *b->rb;
        rb.velocity_.value = toVec(body.getLinearVelocity());
        rb.angularVelocity_.value = toVec(body.getAngularVelocity());
        const btTransform& t = body.getWorldTransform();
        Transform& tr = *b->transform;
        const uint64_t before = tr.poseVersion();
        tr.setPosition(toVec(t.getOrigin()));
        tr.setRotation(toQuat(t.getRotation()));
        // Keep what the transform now reads, so only a real change by code counts as a teleport.
        const Pose p = worldPose(tr);
        b->position = p.position;
        b->rotation = p.rotation;
        b->poseVersion = tr.poseVersion();
        // The parts on the body's own object moved with it; those that were current stay current (as
        // their next sync would find), so that sync has nothing to walk. The body is current too.
        b->touched = false;
        for (ColliderRecord* part : b->parts)
            if (part->poseVersion == before && part->transform == &tr) {
                if (!samePose(p.position, p.rotation, part->pose.position, part->pose.rotation)) part->pose = p;
                part->poseVersion = b->poseVersion;
                part->touched = false;
            }
    }
    for (BodyRecord* b : awakeBodies) {
        b->awakeListed = false;
        if (b->awakeStep == stepCount || b->kinematic || !b->inWorld || b->restWritten || b->body->isActive()) continue;
        b->restWritten = true;
        b->rb->velocity_.value = toVec(b->body->getLinearVelocity());
        b->rb->angularVelocity_.value = toVec(b->body->getAngularVelocity());
    }
    awakeBodies.clear();
    for (btRigidBody* awake : world.awake) {
        BodyRecord* b = static_cast<BodyRecord*>(awake->getUserPointer());
        if (b->awakeStep != stepCount || b->awakeListed) continue;
        b->awakeListed = true;
        awakeBodies.push_back(b);
    }
    world.awake.clear();
    // Writing the poses told those records that they moved: only what is still behind stays listed.
    auto current = [](auto* record) {
        if (record->touched) return false;
        record->listed = false;
        return true;
    };
    std::erase_if(touchedBodies, current);
    std::erase_if(touchedColliders, current);
}

ColliderRecord* WorldImpl::recordOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex2() & kFlagBody) {
        auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
        if (b->parts.empty()) return nullptr;
        if (childIndex >= 0 && childIndex < int(b->parts.size())) return b->parts[size_t(childIndex)];
        return b->parts.front();
    }
    return static_cast<ColliderRecord*>(object->getUserPointer());
}

void WorldImpl::triggerPass() {
    std::vector<TriggerPair>& now = pass.now;
    std::vector<ColliderRecord*>& found = pass.found;
    now.clear();
    auto previous = pairs.begin();
    for (ColliderRecord* t : triggers) {
        found.clear();
        // Its pairs of the last pass (both lists go by the trigger's seq).
        while (previous != pairs.end() && previous->a < t->seq) ++previous;
        auto end = previous;
        while (end != pairs.end() && end->a == t->seq) ++end;
        const bool unchanged = pass.count > 0 && t->testedPass == pass.count && t->changedPass < pass.count;
        t->testedPass = pass.count + 1;
        OverlapCallback cb(*this, *t, LayerMatrix::get().triggerMask(t->layer), found, {previous, end},
                           unchanged && !t->moving());
        world.contactTest(t->object.get(), cb);
        std::sort(found.begin(), found.end(),
                  [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (ColliderRecord* r : found) now.push_back({t->seq, r->seq, t, r});
        previous = end;
    }
    // Already sorted: the triggers go by seq, and so does each one's list.
    ++pass.count;

    auto& [exits, enters, stays] = pass.events;
    for (auto* list : {&exits, &enters, &stays}) list->clear();
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < now.size()) {
        if (j == now.size() || (i < pairs.size() && pairs[i] < now[j])) {
            exits.push_back({TriggerEvent::Exit, pairs[i], pairs[i].ra->collider, pairs[i].rb->collider});
            ++i;
        } else if (i == pairs.size() || now[j] < pairs[i]) {
            enters.push_back({TriggerEvent::Enter, now[j], now[j].ra->collider, now[j].rb->collider});
            ++j;
        } else {
            stays.push_back({TriggerEvent::Stay, now[j], now[j].ra->collider, now[j].rb->collider});
            ++i;
            ++j;
        }
    }
    std::swap(pairs, now);

    // Callbacks may switch colliders off or destroy them: such a pair has then already exited, and
    // its queued enter or stay is dropped. Pairs only ever leave the list meanwhile.
    const size_t overlapping = pairs.size();
    for (const TriggerPass::Event& e : exits) deliver(e.kind, *e.a, *e.b);
    for (const auto* list : {&enters, &stays})
        for (const TriggerPass::Event& e : *list)
            if (pairs.size() == overlapping || pairAlive(e.pair)) deliver(e.kind, *e.a, *e.b);
}

bool WorldImpl::pairAlive(const TriggerPair& p) const {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), p);
    return it != pairs.end() && it->sameKey(p);
}

void WorldImpl::deliver(TriggerEvent e, Collider& a, Collider& b) {
    deliverSide(e, a, b);
    deliverSide(e, b, a);
}

}  // namespace eng::detail
