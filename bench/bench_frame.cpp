// Cost of one frame of the core loop: 1,000 behaviours with every-frame steps, 200 routines waiting on
// game time and 100 pending delayed calls. Target: at most 20 microseconds a frame.
//
// Routines: a frame in which every routine resumes once (each waits for the next frame) against bare
// coroutines resumed in a loop, target at most 3 times; and a frame with routines that wait on long
// timers, whose cost must not grow with their number.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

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

// Ten owners share the routines, so the frame is mostly the routines' own cost.
struct Owner : eng::BehaviourOf<Owner> {
    long resumes = 0;
    eng::Routine everyFrame() {
        for (;;) {
            ++resumes;
            co_await eng::NextFrame{};
        }
    }
    eng::Routine sleeper(float seconds) { co_await eng::WaitSeconds{seconds}; }
};

std::vector<Owner*> owners(int count) {
    std::vector<Owner*> out;
    for (int i = 0; i < count; ++i) out.push_back(&eng::createObject("owner").addComponent<Owner>());
    return out;
}

void BM_RoutinesResumeEngine(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    const auto list = owners(10);
    for (int i = 0; i < state.range(0); ++i) list[size_t(i) % list.size()]->startRoutine(list[size_t(i) % list.size()]->everyFrame());
    e.tick(1.0f / 60);
    for (auto _ : state) e.tick(1.0f / 60);
    state.counters["routines"] = double(state.range(0));
    e.reset();
}
BENCHMARK(BM_RoutinesResumeEngine)->Name("BM_RoutinesResume/Engine")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The floor: a coroutine that does the same (counts, then suspends), resumed directly.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare bareEveryFrame(long& resumes) {
    for (;;) {
        ++resumes;
        co_await std::suspend_always{};
    }
}

void BM_RoutinesResumeBare(benchmark::State& state) {
    long resumes = 0;
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    for (int i = 0; i < state.range(0); ++i) handles.push_back(bareEveryFrame(resumes).handle);
    for (auto _ : state)
        for (auto h : handles) h.resume();
    benchmark::DoNotOptimize(resumes);
    for (auto h : handles) h.destroy();
    state.counters["routines"] = double(state.range(0));
}
BENCHMARK(BM_RoutinesResumeBare)->Name("BM_RoutinesResume/Bare")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Routines asleep on long timers: a frame must cost the same with 200 or 20,000 of them.
void BM_RoutinesWaiting(benchmark::State& state) {
    eng::Engine& e = eng::Engine::get();
    e.reset();
    const auto list = owners(10);
    for (int i = 0; i < state.range(0); ++i)
        list[size_t(i) % list.size()]->startRoutine(list[size_t(i) % list.size()]->sleeper(1e6f + float(i)));
    e.tick(1.0f / 60);
    for (auto _ : state) e.tick(1.0f / 60);
    state.counters["routines"] = double(state.range(0));
    e.reset();
}
BENCHMARK(BM_RoutinesWaiting)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
