// One frame of the physics of a store-sized scene at a 50 Hz fixed step: 200 dynamic bodies (bags,
// newspapers, crates) on the floor and on shelves, 40 trigger volumes (shelf zones, queue spots, the
// bin, the gate), static walls and shelves, the player's capsule walking through the volumes, and the
// view ray's six casts. Target: at most 1 ms a frame.
//
// "Settled" is the store as it usually is, the bodies at rest; "Awake" keeps every body moving
// (sleep off), the worst case.
//
// BM_PhysicsStep puts the engine's physics layer against Bullet used directly on the same scene: the
// same bodies in the same compound shapes, the same trigger contact tests, a kinematic capsule walking
// the aisle and six ray casts a step. Both sides put the objects into Bullet in the same order and run
// the same steps, so they simulate bit for bit the same (their counters agree). Target: Engine at most
// 1.15 times BareBullet.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace eng;

// The view ray of the player: six casts, one per mask, every frame.
struct ViewRay : BehaviourOf<ViewRay> {
    int hits = 0;
    void onUpdate() override {
        const Transform& t = transform();
        const Vec3 eye = t.position() + Vec3(0, 0.7f, 0);
        RaycastHit hit;
        for (int layer = 8; layer < 14; ++layer)
            hits += Physics::raycast(eye, t.forward(), 4.0f, Physics::maskOf(layer), hit);
    }
};

// Walks the player back and forth along the aisle.
struct Walker : BehaviourOf<Walker> {
    float direction = 1;
    void onUpdate() override {
        auto* cc = gameObject().getComponent<CharacterController>();
        if (transform().position().x > 12) direction = -1;
        if (transform().position().x < -12) direction = 1;
        cc->simpleMove(Vec3(3 * direction, 0, 0));
    }
};

GameObject& solid(Vec3 position, Vec3 size, int layer = 0) {
    GameObject& o = createObject("Solid");
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>(size);
    return o;
}

void buildStore() {
    solid({0, -0.5f, 0}, {40, 1, 30});
    for (float x : {-20.0f, 20.0f}) solid({x, 2, 0}, {0.3f, 4, 30});
    for (float z : {-15.0f, 15.0f}) solid({0, 2, z}, {40, 4, 0.3f});
    // Eight shelf racks with three boards each, seen by the view ray's layers.
    for (int i = 0; i < 8; ++i)
        for (int board = 0; board < 3; ++board)
            solid({-14.0f + 4 * i, 0.4f + 0.6f * board, 6}, {3, 0.05f, 0.8f}, 8 + (i + board) % 6);
    // Counter, laptop, sign and price spots.
    for (int i = 0; i < 12; ++i) solid({-11.0f + 2 * i, 0.5f, -6}, {1, 1, 1}, 8 + i % 6);

    // 200 bodies: boxes and balls on the floor and on the boards.
    for (int i = 0; i < 200; ++i) {
        GameObject& o = createObject("Item");
        o.setLayer(6);
        const bool onShelf = i % 2 == 0;
        const float x = -15.0f + float(i % 40) * 0.75f;
        const float z = onShelf ? 6.0f : -2.0f + float(i / 40) * 0.8f;
        const float y = onShelf ? 0.6f + 0.6f * float((i / 2) % 3) : 0.3f;
        o.transform().setPosition({x, y, z});
        if (i % 3 == 0) o.addComponent<SphereCollider>(0.12f);
        else o.addComponent<BoxCollider>(Vec3(0.25f, 0.2f, 0.25f));
        auto& rb = o.addComponent<Rigidbody>();
        rb.setMass(0.5f + float(i % 4) * 0.5f);
    }

    // 40 volumes: zones along the aisle that the player walks through, queue spots, the bin.
    for (int i = 0; i < 40; ++i) {
        GameObject& o = createObject("Volume");
        o.setLayer(15);
        o.transform().setPosition({-14.0f + float(i % 20) * 1.5f, 1, i < 20 ? 0.0f : -2.0f});
        o.addComponent<BoxCollider>(Vec3(1.2f, 2, 1.2f)).setTrigger(true);
    }

    GameObject& player = createObject("Player");
    player.setLayer(13);
    player.transform().setPosition({0, 0.95f, 0});
    player.transform().setEulerAngles({0, 90, 0});
    player.addComponent<CharacterController>(0.4f, 1.8f);
    player.addComponent<Walker>();
    player.addComponent<ViewRay>();

    Engine::get().runFrames(400);  // let the store settle
}

void runStore(benchmark::State& state, bool awake) {
    Engine& e = Engine::get();
    e.reset();
    e.setFrameDelta(0.02f);
    buildStore();
    std::vector<Rigidbody*> bodies;
    for (GameObject* o : e.allObjects())
        if (auto* rb = o->getComponent<Rigidbody>()) bodies.push_back(rb);
    for (auto _ : state) {
        if (awake)
            for (Rigidbody* rb : bodies) rb->wakeUp();
        e.tick(0.02f);  // exactly one fixed step
    }
    state.counters["bodies"] = double(PhysicsWorld::get().bodyCount());
    state.counters["overlaps"] = double(PhysicsWorld::get().overlapCount());
    e.reset();
}

void BM_PhysicsStoreFrameSettled(benchmark::State& state) { runStore(state, false); }
void BM_PhysicsStoreFrameAwake(benchmark::State& state) { runStore(state, true); }
BENCHMARK(BM_PhysicsStoreFrameSettled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStoreFrameAwake)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- engine against bare Bullet

// One description of the scene that both sides build from.
struct Box {
    Vec3 position, size;
    int layer;
};
struct Item {
    Vec3 position;
    bool sphere;
    float mass;
};
struct StoreScene {
    std::vector<Box> solids, volumes;
    std::vector<Item> items;
};

StoreScene storeScene() {
    StoreScene s;
    s.solids.push_back({{0, -0.5f, 0}, {40, 1, 30}, 0});
    for (float x : {-20.0f, 20.0f}) s.solids.push_back({{x, 2, 0}, {0.3f, 4, 30}, 0});
    for (float z : {-15.0f, 15.0f}) s.solids.push_back({{0, 2, z}, {40, 4, 0.3f}, 0});
    for (int i = 0; i < 8; ++i)
        for (int board = 0; board < 3; ++board)
            s.solids.push_back({{-14.0f + 4 * float(i), 0.4f + 0.6f * float(board), 6}, {3, 0.05f, 0.8f}, 8 + (i + board) % 6});
    for (int i = 0; i < 12; ++i) s.solids.push_back({{-11.0f + 2 * float(i), 0.5f, -6}, {1, 1, 1}, 8 + i % 6});
    for (int i = 0; i < 200; ++i) {
        const bool onShelf = i % 2 == 0;
        const float x = -15.0f + float(i % 40) * 0.75f;
        const float z = onShelf ? 6.0f : -2.0f + float(i / 40) * 0.8f;
        const float y = onShelf ? 0.6f + 0.6f * float((i / 2) % 3) : 0.3f;
        s.items.push_back({{x, y, z}, i % 3 == 0, 0.5f + float(i % 4) * 0.5f});
    }
    for (int i = 0; i < 40; ++i)
        s.volumes.push_back({{-14.0f + float(i % 20) * 1.5f, 1, i < 20 ? 0.0f : -2.0f}, {1.2f, 2, 1.2f}, 15});
    return s;
}

constexpr int kItemLayer = 6, kPlayerLayer = 13;
constexpr float kStep = 0.02f, kPlayerSpeed = 3;
constexpr int kSettleSteps = 400;
// Both sides run the same steps, so their simulations (bit for bit the same) do the same work.
constexpr int kMeasuredSteps = 3000;
const Vec3 kViewRay(0, -0.108f, 1);  // towards the middle shelf boards

// The player's x after `step` steps: back and forth along the aisle.
float walkerX(int step) {
    const float span = 24, t = std::fmod(float(step) * kStep * kPlayerSpeed, 2 * span);
    return -12 + (t < span ? t : 2 * span - t);
}

// Moves the kinematic player and casts the view ray's six rays.
struct KinematicWalker : BehaviourOf<KinematicWalker> {
    int step = 0, hits = 0;
    void onUpdate() override {
        transform().setPosition({walkerX(step++), 0.95f, 0});
        const Vec3 eye = transform().position() + Vec3(0, 0.7f, 0);
        RaycastHit hit;
        for (int layer = 8; layer < 14; ++layer)
            hits += Physics::raycast(eye, glm::normalize(kViewRay), 8.0f, Physics::maskOf(layer), hit);
    }
};

void BM_PhysicsStepEngine(benchmark::State& state) {
    Engine& e = Engine::get();
    e.reset();
    e.setFrameDelta(kStep);
    const StoreScene scene = storeScene();
    for (const Box& b : scene.solids) solid(b.position, b.size, b.layer);
    for (const Item& item : scene.items) {
        GameObject& o = createObject("Item");
        o.setLayer(kItemLayer);
        o.transform().setPosition(item.position);
        // The body first, so its collider never enters the world as static geometry.
        o.addComponent<Rigidbody>().setMass(item.mass);
        if (item.sphere) o.addComponent<SphereCollider>(0.12f);
        else o.addComponent<BoxCollider>(Vec3(0.25f, 0.2f, 0.25f));
    }
    for (const Box& v : scene.volumes) {
        // Made a trigger before it goes live, so it enters the world once, as a volume.
        GameObject& o = createObject("Volume");
        o.setActive(false);
        o.setLayer(v.layer);
        o.transform().setPosition(v.position);
        o.addComponent<BoxCollider>(v.size).setTrigger(true);
        o.setActive(true);
    }
    GameObject& player = createObject("Player");
    player.setLayer(kPlayerLayer);
    player.transform().setPosition({walkerX(0), 0.95f, 0});
    player.addComponent<Rigidbody>().setKinematic(true);
    player.addComponent<CapsuleCollider>(0.4f, 1.8f);
    auto& walker = player.addComponent<KinematicWalker>();
    e.runFrames(kSettleSteps);
    for (auto _ : state) e.tick(kStep);
    state.counters["hits"] = double(walker.hits) / double(walker.step);
    state.counters["overlaps"] = double(PhysicsWorld::get().overlapCount());
    int awake = 0;
    for (GameObject* o : e.allObjects())
        if (auto* rb = o->getComponent<Rigidbody>()) awake += !rb->isKinematic() && !rb->isSleeping();
    state.counters["awake"] = awake;
    e.reset();
}
BENCHMARK(BM_PhysicsStepEngine)->Name("BM_PhysicsStep/Engine")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// Bullet on its own, set up as the engine sets it up.
class BareStore {
public:
    BareStore() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setForceUpdateAllAabbs(false);
        // In the engine's order: static geometry and volumes go in as they are created, bodies at the
        // first step; the same order gives Bullet the same islands and pairs, hence the same simulation.
        const StoreScene scene = storeScene();
        for (const Box& b : scene.solids) addStatic(b, false);
        for (const Box& v : scene.volumes) triggers_.push_back(addStatic(v, true));
        for (const Item& item : scene.items) addItem(item);
        player_ = addBody(std::make_unique<btCapsuleShape>(0.4f, 1.8f - 2 * 0.4f), {walkerX(0), 0.95f, 0}, 0, kPlayerLayer);
        for (int i = 0; i < kSettleSteps; ++i) step();
    }
    ~BareStore() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }

    // As in the engine: the fixed step, then the frame's update moves the player (for the next step)
    // and casts from there.
    void step() {
        world_.stepSimulation(kStep, 0, kStep);
        world_.updateAabbs();
        overlaps_ = 0;
        for (btCollisionObject* t : triggers_) {
            found_.clear();
            Overlaps cb(t, found_);
            world_.contactTest(t, cb);
            std::sort(found_.begin(), found_.end());
            overlaps_ += int(std::unique(found_.begin(), found_.end()) - found_.begin());
        }
        const btTransform pose(btQuaternion::getIdentity(), btVector3(walkerX(step_++), 0.95f, 0));
        player_->setWorldTransform(pose);
        world_.updateSingleAabb(player_);
        const btVector3 eye = pose.getOrigin() + btVector3(0, 0.7f, 0);
        for (int layer = 8; layer < 14; ++layer) {
            const Vec3 to = glm::normalize(kViewRay) * 8.0f;
            Ray ray(eye, eye + btVector3(to.x, to.y, to.z), 1u << layer);
            world_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            hits_ += ray.hasHit();
        }
    }
    int overlaps() const { return overlaps_; }
    int awake() const {
        int n = 0;
        for (const auto& o : objects_)
            n += btRigidBody::upcast(o.get()) && !o->isStaticOrKinematicObject() && o->getActivationState() != ISLAND_SLEEPING;
        return n;
    }
    double hitsPerStep() const { return double(hits_) / double(step_); }

private:
    enum : int { kTrigger = 1, kDynamic = 2, kMoving = 4 };
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            const int f = static_cast<btCollisionObject*>(p0->m_clientObject)->getUserIndex2() |
                          static_cast<btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
            return !(f & kTrigger) && (f & kDynamic);
        }
    };
    // A still volume reports only what moves.
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        Overlaps(const btCollisionObject* self, std::vector<const btCollisionObject*>& out) : self(self), out(out) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2() & kMoving;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() <= 0)
                out.push_back(w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject());
            return 0;
        }
        const btCollisionObject* self;
        std::vector<const btCollisionObject*>& out;
    };
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& from, const btVector3& to, unsigned mask) : ClosestRayResultCallback(from, to), mask(mask) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return !(o->getUserIndex2() & kTrigger) && (mask >> o->getUserIndex() & 1u);
        }
        unsigned mask;
    };

    btCollisionObject* addStatic(const Box& b, bool trigger) {
        auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z)));
        o->setUserIndex(b.layer);
        o->setUserIndex2(trigger ? kTrigger : 0);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world_.addCollisionObject(o.get(), 1, -1);
        o->forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        shapes_.push_back(std::move(shape));
        objects_.push_back(std::move(o));
        return objects_.back().get();
    }

    void addItem(const Item& item) {
        std::unique_ptr<btCollisionShape> shape;
        if (item.sphere) shape = std::make_unique<btSphereShape>(0.12f);
        else shape = std::make_unique<btBoxShape>(btVector3(0.125f, 0.1f, 0.125f));
        addBody(std::move(shape), item.position, item.mass, kItemLayer);
    }

    // A rigid body whose shape is a compound of one child, as the engine builds them; mass 0 is
    // kinematic.
    btRigidBody* addBody(std::unique_ptr<btCollisionShape> child, Vec3 position, float mass, int layer) {
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform::getIdentity(), child.get());
        btVector3 inertia(0, 0, 0);
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(position.x, position.y, position.z)));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->setUserIndex(layer);
        body->setUserIndex2(kMoving | (mass > 0 ? kDynamic : 0));
        // The engine's defaults: rest only when nearly still, a little angular drag.
        body->setSleepingThresholds(0.05f, 0.05f);
        body->setDamping(0, 1.0f - std::exp(-0.05f));
        if (mass > 0) {
            btVector3 lo, hi;
            compound->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 ext = hi - lo;
            const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
            body->setCcdMotionThreshold(smallest * 0.5f);
            body->setCcdSweptSphereRadius(smallest * 0.4f);
        } else {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
        world_.addRigidBody(body.get(), 1, -1);
        btRigidBody* raw = body.get();
        shapes_.push_back(std::move(child));
        shapes_.push_back(std::move(compound));
        objects_.push_back(std::move(body));
        return raw;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    Filter filter_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btCollisionObject*> triggers_;
    std::vector<const btCollisionObject*> found_;
    btRigidBody* player_ = nullptr;
    int step_ = 0, hits_ = 0, overlaps_ = 0;
};

void BM_PhysicsStepBareBullet(benchmark::State& state) {
    auto store = std::make_unique<BareStore>();
    for (auto _ : state) store->step();
    state.counters["hits"] = store->hitsPerStep();
    state.counters["overlaps"] = double(store->overlaps());
    state.counters["awake"] = store->awake();
}
BENCHMARK(BM_PhysicsStepBareBullet)->Name("BM_PhysicsStep/BareBullet")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
