// The store scene headless: building it (with its physics world and navigation mesh), and one frame
// with the player walking and looking around. Targets: a build at most 300 ms, a frame at most
// 200 microseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/scenes/Scenes.h"

#include "bench/StockedStore.h"

namespace {

void quietLog() {
    eng::log::setSink([](eng::LogLevel level, std::string_view) {});
}

void BM_BuildGamePlay(benchmark::State& state) {
    quietLog();
    game::registerScenes();
    for (auto _ : state) {
        eng::Engine::get().reset();
        eng::prefs().reset();
        eng::SceneManager::loadSceneImmediately("GamePlay");
        eng::Engine::get().tick(1.0f / 60);
    }
    state.counters["objects"] = double(eng::Engine::get().objectCount());
    eng::Engine::get().reset();
}
BENCHMARK(BM_BuildGamePlay)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GamePlayFrame(benchmark::State& state) {
    quietLog();
    game::registerScenes();
    eng::Engine& e = eng::Engine::get();
    e.reset();
    eng::prefs().reset();
    if (state.range(0) == 1) benchsupport::seedStockedStore();
    eng::SceneManager::loadSceneImmediately("GamePlay");
    for (int i = 0; i < 10; ++i) e.tick(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        // Walk in a slow circle, looking from side to side.
        const float t = float(frame++) * 0.01f;
        eng::Input::setMoveAxis({std::sin(t) * 0.5f, 0.8f});
        eng::Input::addLookDelta({std::cos(t * 3) * 4.0f, 0});
        e.tick(1.0f / 60);
    }
    e.reset();
}
// 0: a new game; 1: a stocked store with every rack.
BENCHMARK(BM_GamePlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
