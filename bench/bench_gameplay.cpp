// The store scene headless: building it (with its physics world and navigation mesh), one frame with
// the player walking and looking around, and one frame of the open store full of customers.
// Targets: a build at most 300 ms, a walking frame at most 200 microseconds; an open store at most
// 100 microseconds with 20 customers and 200 with 50, growing at most linearly.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/common/GlobalValues.h"
#include "game/customers/AiCustomer.h"
#include "game/customers/AllCustomers.h"
#include "game/scenes/Scenes.h"
#include "game/store/Equip.h"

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

// A fresh engine with the store scene loaded, stocked with every rack or as a new game.
eng::Engine& loadGamePlay(bool stocked) {
    quietLog();
    game::registerScenes();
    eng::Engine& e = eng::Engine::get();
    e.reset();
    eng::prefs().reset();
    game::GlobalValues::resetProcessFields();  // the shopper count above all: a repetition starts empty
    if (stocked) benchsupport::seedStockedStore();
    eng::SceneManager::loadSceneImmediately("GamePlay");
    return e;
}

void BM_GamePlayFrame(benchmark::State& state) {
    eng::Engine& e = loadGamePlay(state.range(0) == 1);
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

game::AllCustomers* spawner() {
    for (eng::GameObject* o : eng::Engine::get().allObjects())
        if (auto* s = o->getComponent<game::AllCustomers>()) return s;
    return nullptr;
}

// Where the shoppers are at the end, and a digest of their positions and choices: two builds that make
// the same decisions print the same digest. `facing` digests their rotations.
void reportCustomers(benchmark::State& state) {
    int alive = 0, inside = 0, chosen = 0, atCounter = 0;
    uint32_t digest = 2166136261u;
    uint32_t facingDigest = 2166136261u;
    auto mix = [](uint32_t& into, uint32_t v) { into = (into ^ v) * 16777619u; };
    for (eng::GameObject* o : eng::Engine::get().allObjects()) {
        auto* c = o->getComponent<game::AiCustomer>();
        if (!c || !o->activeInHierarchy() || !c->Agent) continue;  // the template has no agent
        ++alive;
        inside += c->NotBack;
        chosen += c->targetCheck;
        atCounter += c->firstcounter;
        const eng::Vec3 p = o->transform().position();
        for (float v : {p.x, p.y, p.z}) mix(digest, std::bit_cast<uint32_t>(v));
        const eng::Quat q = o->transform().rotation();
        for (float v : {q.w, q.x, q.y, q.z}) mix(facingDigest, std::bit_cast<uint32_t>(v));
        mix(digest, uint32_t(c->randomNumber * 8 + c->tempcount));
    }
    state.counters["alive"] = alive;
    state.counters["inside"] = inside;
    state.counters["chosen"] = chosen;
    state.counters["atCounter"] = atCounter;
    state.counters["digest"] = double(digest % 1000000u);
    state.counters["facing"] = double(facingDigest % 1000000u);
}

// The stocked store, open, with `customers` shoppers about. The spawner's own timer is stopped; the
// bench lets shoppers in through it one every half second until there are that many, and lets in
// another whenever one has left (at most three shop at a time: the rest turn back at the door, as in
// play). A fixed number of frames keeps the work the same from run to run.
void BM_StoreOpenFrame(benchmark::State& state) {
    eng::Engine& e = loadGamePlay(true);
    e.tick(1.0f / 60);
    game::AllCustomers* allCustomers = spawner();
    allCustomers->timer = 1e9f;
    game::Equip::instance->CSfun();
    const size_t wanted = size_t(state.range(0));
    std::vector<eng::Ref<game::AiCustomer>> about;
    int sinceSpawn = 0;
    auto frame = [&] {
        std::erase_if(about, [](const eng::Ref<game::AiCustomer>& c) { return !c; });
        if (about.size() < wanted && ++sinceSpawn >= 30) {
            about.emplace_back(allCustomers->Spawn());
            sinceSpawn = 0;
        }
        e.tick(1.0f / 60);
    };
    for (int f = 0; f < 30 * int(wanted) + 300; ++f) frame();
    for (auto _ : state) frame();
    reportCustomers(state);
    e.reset();
}
BENCHMARK(BM_StoreOpenFrame)
    ->ArgName("customers")
    ->Arg(0)
    ->Arg(20)
    ->Arg(50)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
