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
#include "game/common/GlobalValues.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/Scenes.h"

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

// A saved game past the tutorial's stocking steps: all four racks owned, a crate of every product in
// the store and every shelf slot full.
void seedStockedStore() {
    using game::GlobalValues;
    GlobalValues::TutorialStart = 20;
    GlobalValues::IsBuyStore = 1;
    GlobalValues::TotalCash = 1000;
    GlobalValues::RackIndex = 0;
    GlobalValues::RackValue = "SoldR1";
    GlobalValues::RackIndex = 1;
    GlobalValues::RackValue = "SoldR2";
    GlobalValues::Rack3GV = 1;
    GlobalValues::Rack4GV = 1;
    for (int i = 0; i < game::data::kProductCount; ++i) {
        GlobalValues::GroceryIndex = i;
        GlobalValues::GroceryValue = std::string(game::data::kProducts[size_t(i)].name) + " 1 6 5";
    }
}

void BM_GamePlayFrame(benchmark::State& state) {
    quietLog();
    game::registerScenes();
    eng::Engine& e = eng::Engine::get();
    e.reset();
    eng::prefs().reset();
    if (state.range(0) == 1) seedStockedStore();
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
