// Navigation costs on a gameplay-sized site: 60 x 160 m of floor with 100 shelf-sized obstacles.
// Targets: baking the mesh at most 200 ms; a frame with 20 walking agents at most 0.2 ms. A bake of
// geometry baked before (a scene loaded again) reuses that mesh.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavigationWorld.h"

namespace {

constexpr float kWidth = 60, kDepth = 160;

eng::GameObject& buildSite() {
    eng::GameObject& floor = eng::createObject("floor");
    floor.transform().setPosition({0, -0.1f, 0});
    floor.addComponent<eng::NavGeometry>(eng::NavGeometryKind::Walkable, eng::Vec3(kWidth, 0.2f, kDepth));
    // 10 x 10 shelves of 4 x 2 x 1 m, some turned, in aisles.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            eng::GameObject& shelf = eng::createObject("shelf");
            shelf.transform().setPosition({-25.0f + 5.5f * float(i), 1.0f, -70.0f + 15.0f * float(j)});
            shelf.transform().setEulerAngles({0, float((i * 7 + j * 3) % 4) * 30.0f, 0});
            shelf.addComponent<eng::NavGeometry>(eng::NavGeometryKind::Obstacle, eng::Vec3(4, 2, 1));
        }
    return floor;
}

eng::Vec3 randomPoint() {
    return {eng::Random::range(-kWidth / 2 + 2, kWidth / 2 - 2), 0, eng::Random::range(-kDepth / 2 + 2, kDepth / 2 - 2)};
}

// A fresh bake each time: the floor sinks by a hair, so no earlier bake matches.
void BM_BakeSite(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    eng::GameObject& floor = buildSite();
    auto& world = e.service<eng::NavigationWorld>();
    float sink = 0;
    for (auto _ : state) {
        sink += 1e-4f;
        floor.transform().setPosition({0, -0.1f - sink, 0});
        benchmark::DoNotOptimize(world.bake());
    }
    state.counters["polygons"] = world.polygonCount();
    e.reset();
}
BENCHMARK(BM_BakeSite)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BakeSiteAgain(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    buildSite();
    auto& world = e.service<eng::NavigationWorld>();
    world.bake();
    for (auto _ : state) benchmark::DoNotOptimize(world.bake());
    e.reset();
}
BENCHMARK(BM_BakeSiteAgain)->Unit(benchmark::kMillisecond);

void BM_TwentyWalkingAgents(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    buildSite();
    auto& world = e.service<eng::NavigationWorld>();
    world.bake();
    std::vector<eng::NavAgent*> agents;
    for (int i = 0; i < 20; ++i) {
        eng::GameObject& o = eng::createObject("agent");
        // Start in a cluster so that agents meet and avoid each other.
        o.transform().setPosition({-3.0f + 0.8f * float(i % 8), 0, -75.0f + 0.8f * float(i / 8)});
        auto& a = o.addComponent<eng::NavAgent>();
        a.setDestination(randomPoint());
        agents.push_back(&a);
    }
    e.runFrames(10);
    for (auto _ : state) {
        // Arrived agents get a new goal, as shoppers do, so paths are planned during the run too.
        for (eng::NavAgent* a : agents)
            if (!a->hasPath()) a->setDestination(randomPoint());
        e.tick(1.0f / 60);
    }
    state.counters["agents"] = 20;
    e.reset();
}
BENCHMARK(BM_TwentyWalkingAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
