// Cost of one frame of the core loop: 1,000 behaviours with every-frame steps, 200 routines waiting on
// game time and 100 pending delayed calls. Target: at most 20 microseconds a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"

namespace {

struct Ticker : eng::BehaviourOf<Ticker> {
    int frames = 0;
    void onUpdate() override { ++frames; }
    void Later() {}
    eng::Routine wait() { co_await eng::WaitSeconds{1e6f}; }
};
const bool registered = eng::registerInvokable<Ticker>({{"Later", &Ticker::Later}});

void BM_CoreFrame(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) tickers.push_back(&eng::createObject("t").addComponent<Ticker>());
    for (int i = 0; i < 200; ++i) tickers[size_t(i)]->startRoutine(tickers[size_t(i)]->wait());
    for (int i = 0; i < 100; ++i) tickers[size_t(i)]->invoke("Later", 1e6f);
    e.tick(1.0f / 60);
    for (auto _ : state) e.tick(1.0f / 60);
    state.counters["behaviours"] = 1000;
    e.reset();
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
