// One frame of the physics of a store-sized scene at a 50 Hz fixed step: 200 dynamic bodies (bags,
// newspapers, crates) on the floor and on shelves, 40 trigger volumes (shelf zones, queue spots, the
// bin, the gate), static walls and shelves, the player's capsule walking through the volumes, and the
// view ray's six casts. Target: at most 1 ms a frame.
//
// "Settled" is the store as it usually is, the bodies at rest; "Awake" keeps every body moving
// (sleep off), the worst case.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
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
        rb.mass = 0.5f + float(i % 4) * 0.5f;
    }

    // 40 volumes: zones along the aisle that the player walks through, queue spots, the bin.
    for (int i = 0; i < 40; ++i) {
        GameObject& o = createObject("Volume");
        o.setLayer(15);
        o.transform().setPosition({-14.0f + float(i % 20) * 1.5f, 1, i < 20 ? 0.0f : -2.0f});
        o.addComponent<BoxCollider>(Vec3(1.2f, 2, 1.2f)).isTrigger = true;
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

}  // namespace
