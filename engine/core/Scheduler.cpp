#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineInternals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng::detail {

RoutineRun* currentRun() { return detail::EngineInternals::scheduler().current(); }

Scheduler::~Scheduler() { clear(); }

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto run = std::make_unique<RoutineRun>();
    run->id = nextId_++;
    run->owner = &owner;
    auto handle = routine.release();
    handle.promise().run = run.get();
    run->root = handle;
    run->leaf = handle;
    run->seq = nextSeq_++;
    RoutineRun& ref = *run;
    runs_.push_back(std::move(run));
    resume(ref);
    const uint64_t id = ref.id;
    if (depth_ == 0) sweep();
    return RoutineHandle(id);
}

void Scheduler::schedule(Behaviour& owner, std::function<void(Behaviour&)> call, float delay) {
    auto& clock = Engine::get().clock();
    calls_.push_back({&owner, std::move(call), clock.time + double(delay), clock.frameCount, nextSeq_++, false});
}

void Scheduler::cancelRoutines(const Behaviour* owner) {
    for (auto& r : runs_)
        if (r->owner == owner) r->cancelled = true;
    if (depth_ == 0) sweep();
}

void Scheduler::cancelCalls(const Behaviour* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

void Scheduler::setWait(std::coroutine_handle<> leaf, WaitKind kind, double due, std::function<bool()> until) {
    RoutineRun* run = current_;
    if (!run) {
        log::error("A routine waited outside of a routine started by a behaviour");
        return;
    }
    run->leaf = leaf;
    run->kind = kind;
    run->due = due;
    run->until = std::move(until);
    run->frame = Engine::get().clock().frameCount;
    run->seq = nextSeq_++;
}

void Scheduler::resume(RoutineRun& run) {
    RoutineRun* saved = current_;
    current_ = &run;
    run.executing = true;
    run.kind = WaitKind::None;
    ++depth_;
    run.leaf.resume();
    --depth_;
    run.executing = false;
    current_ = saved;
    if (run.root.done()) run.finished = true;
}

void Scheduler::runDue() {
    auto& clock = Engine::get().clock();
    const double now = clock.time;
    const double realNow = clock.realtime;
    const uint64_t frame = clock.frameCount;
    constexpr double kEpsilon = 1e-6;

    struct Due {
        double key;
        uint64_t seq;
        RoutineRun* run;
        size_t call;
    };
    std::vector<Due> due;
    for (auto& r : runs_) {
        if (r->cancelled || r->finished || r->executing || r->frame >= frame) continue;
        switch (r->kind) {
            case WaitKind::GameTime:
                if (now + kEpsilon >= r->due) due.push_back({r->due, r->seq, r.get(), 0});
                break;
            case WaitKind::RealTime:
                if (realNow + kEpsilon >= r->due) due.push_back({now, r->seq, r.get(), 0});
                break;
            case WaitKind::NextFrame: due.push_back({now, r->seq, r.get(), 0}); break;
            case WaitKind::Until:
                if (r->until && r->until()) due.push_back({now, r->seq, r.get(), 0});
                break;
            case WaitKind::None: break;
        }
    }
    for (size_t i = 0; i < calls_.size(); ++i) {
        const auto& c = calls_[i];
        if (!c.cancelled && c.frame < frame && now + kEpsilon >= c.due) due.push_back({c.due, c.seq, nullptr, i});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });

    ++depth_;
    for (const Due& d : due) {
        if (d.run) {
            if (d.run->cancelled || d.run->finished || d.run->executing) continue;
            resume(*d.run);
        } else {
            // Copy out: the call may schedule more calls and grow the vector.
            if (calls_[d.call].cancelled) continue;
            calls_[d.call].cancelled = true;
            Behaviour* owner = calls_[d.call].owner;
            auto call = calls_[d.call].call;
            if (owner->isPendingDestroy() || owner->gameObject().isPendingDestroy()) continue;
            call(*owner);
        }
    }
    --depth_;
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(runs_, [](const std::unique_ptr<RoutineRun>& r) {
        if (r->executing || !(r->finished || r->cancelled)) return false;
        if (r->root) r->root.destroy();
        return true;
    });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

bool Scheduler::isRunning(uint64_t id) const {
    for (auto& r : runs_)
        if (r->id == id) return !r->finished && !r->cancelled;
    return false;
}

size_t Scheduler::routineCount() const {
    return size_t(std::count_if(runs_.begin(), runs_.end(),
                                [](auto& r) { return !r->finished && !r->cancelled; }));
}

size_t Scheduler::pendingCallCount() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return !c.cancelled; }));
}

void Scheduler::clear() {
    for (auto& r : runs_)
        if (r->root && !r->executing) r->root.destroy();
    runs_.clear();
    calls_.clear();
}

}  // namespace eng::detail

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (h.promise().continuation) return h.promise().continuation;
    if (h.promise().run) h.promise().run->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        log::error("A routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    handle_.promise().continuation = awaiting;
    handle_.promise().run = detail::currentRun();
    return handle_;
}

bool RoutineHandle::running() const { return id_ && detail::EngineInternals::scheduler().isRunning(id_); }

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    auto& e = Engine::get();
    detail::EngineInternals::scheduler().setWait(h, detail::WaitKind::GameTime, e.clock().time + double(seconds), nullptr);
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const {
    auto& e = Engine::get();
    detail::EngineInternals::scheduler().setWait(h, detail::WaitKind::RealTime, e.clock().realtime + double(seconds), nullptr);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    detail::EngineInternals::scheduler().setWait(h, detail::WaitKind::NextFrame, 0, nullptr);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    detail::EngineInternals::scheduler().setWait(h, detail::WaitKind::Until, 0, condition);
}

}  // namespace eng
