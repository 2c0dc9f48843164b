#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineInternals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng::detail {

namespace {

constexpr double kEpsilon = 1e-6;

// Heap order of delayed calls: the soonest (then the first scheduled) on top.
bool callAfter(const DelayedCall& a, const DelayedCall& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }

// The merge of two ordered lists into `out`; consumes both (one of them is usually empty).
template <class T, class Less>
void mergeInto(std::vector<T>& a, std::vector<T>& b, std::vector<T>& out, Less less) {
    out.clear();
    if (b.empty()) std::swap(out, a);
    else if (a.empty()) std::swap(out, b);
    else std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out), less);
}

}  // namespace

// ---------------------------------------------------------------- timer heap

void TimerHeap::place(size_t i, RoutineRun* run) {
    items_[i] = run;
    run->heapIndex = uint32_t(i);
}

void TimerHeap::siftUp(size_t i) {
    RoutineRun* run = items_[i];
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!before(run, items_[parent])) break;
        place(i, items_[parent]);
        i = parent;
    }
    place(i, run);
}

void TimerHeap::siftDown(size_t i) {
    RoutineRun* run = items_[i];
    const size_t n = items_.size();
    for (;;) {
        size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && before(items_[child + 1], items_[child])) ++child;
        if (!before(items_[child], run)) break;
        place(i, items_[child]);
        i = child;
    }
    place(i, run);
}

void TimerHeap::push(RoutineRun* run) {
    items_.push_back(run);
    siftUp(items_.size() - 1);
}

void TimerHeap::remove(RoutineRun* run) {
    const size_t i = run->heapIndex;
    run->heapIndex = RoutineRun::kNotQueued;
    RoutineRun* last = items_.back();
    items_.pop_back();
    if (last == run) return;
    place(i, last);
    siftUp(i);
    siftDown(last->heapIndex);
}

void TimerHeap::clear() {
    for (RoutineRun* run : items_) run->heapIndex = RoutineRun::kNotQueued;
    items_.clear();
}

// ---------------------------------------------------------------- run records

RoutineRun* RunPool::take() {
    if (free_.empty()) {
        blocks_.push_back(std::make_unique<RoutineRun[]>(kBlock));
        addFree(blocks_.back().get());
    }
    RoutineRun* run = free_.back();
    free_.pop_back();
    *run = RoutineRun{};
    return run;
}

void RunPool::addFree(RoutineRun* block) {
    for (size_t i = kBlock; i-- > 0;) free_.push_back(block + i);
}

void RunPool::reset() {
    free_.clear();
    for (size_t b = blocks_.size(); b-- > 0;) addFree(blocks_[b].get());
}

// ---------------------------------------------------------------- scheduler

Scheduler::~Scheduler() { clear(); }

// Inlined into the frame's loops: the bookkeeping around a segment is a handful of loads and stores.
// The caller holds depth_ up, so nothing is freed while a segment runs.
[[gnu::always_inline]] inline void Scheduler::resume(RoutineRun& run) {
    runSegment(run);
    if (waitsNextFrame(run)) {
        run.seq = nextSeq_++;
        nextFrame_.push_back(&run);
    } else {
        settle(run);
    }
}

[[gnu::always_inline]] inline void Scheduler::runSegment(RoutineRun& run) {
    run.kind = WaitKind::Running;  // until the segment records a wait
    run.leaf.resume();
}

void Scheduler::settle(RoutineRun& run) {
    // The root's final suspension marks the run stopped, as does a cancel from inside the segment.
    if (run.stopped) {
        run.kind = WaitKind::None;
        ended(run);  // a wait it recorded is void: it never resumes
        return;
    }
    run.seq = nextSeq_++;
    file(run);
}

void Scheduler::file(RoutineRun& run) {
    switch (run.kind) {
        case WaitKind::GameTime:
            run.due = EngineInternals::clock().time + double(run.seconds);
            gameTimers_.push(&run);
            break;
        case WaitKind::RealTime:
            run.due = EngineInternals::clock().realtime + double(run.seconds);
            realTimers_.push(&run);
            break;
        case WaitKind::Until:
            conditions_.push_back(&run);
            break;
        case WaitKind::Running: run.kind = WaitKind::None; break;  // suspended on something else: never resumed
        case WaitKind::NextFrame: break;  // queued by the callers
        case WaitKind::None: break;
    }
}

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    const uint64_t id = nextId_++;
    RoutineRun& ref = *pool_.take();
    runs_.emplace(id, Entry{&ref, &owner});
    ref.id = id;
    auto handle = routine.release();
    handle.promise().wait = &ref;
    ref.root = handle;
    ref.leaf = handle;
    enterFrame(EngineInternals::clock().frameCount);
    ref.seq = nextSeq_++;
    ++depth_;
    resume(ref);
    --depth_;
    if (depth_ == 0) sweep();
    return RoutineHandle(id);
}

void Scheduler::enterFrame(uint64_t frame) {
    if (frame == seqFrame_) return;
    seqFrame_ = frame;
    frameFirstSeq_ = nextSeq_;
}

void Scheduler::schedule(Behaviour& owner, std::function<void(Behaviour&)> call, float delay) {
    auto& clock = Engine::get().clock();
    calls_.push_back({&owner, std::move(call), clock.time + double(delay), clock.frameCount, nextSeq_++, false});
    std::push_heap(calls_.begin(), calls_.end(), callAfter);
}

void Scheduler::cancelRoutines(const Behaviour* owner) {
    for (auto& [id, e] : runs_)
        if (e.owner == owner && !e.run->stopped) {
            e.run->stopped = true;
            ended(*e.run);
        }
    if (depth_ == 0) sweep();
}

void Scheduler::cancelCalls(const Behaviour* owner) {
    for (auto& c : calls_)
        if (c.owner == owner && !c.cancelled) {
            c.cancelled = true;
            ++cancelledCalls_;
        }
    for (auto& c : dueCalls_)
        if (c.owner == owner) c.cancelled = true;
}

void Scheduler::ended(RoutineRun& run) {
    if (run.ended) return;
    run.ended = true;
    ended_.push_back(&run);
}

template <class Take>
void Scheduler::takeDue(TimerHeap& heap, double now, Take take) {
    deferred_.clear();
    while (!heap.empty() && now + kEpsilon >= heap.top()->due) {
        RoutineRun* r = heap.top();
        heap.pop();
        if (begunThisFrame(r)) deferred_.push_back(r);
        else if (!r->stopped && !r->executing()) take(r);
    }
    for (RoutineRun* r : deferred_) heap.push(r);
}

// Builds due_: what is due this frame, by due time, then scheduling order. Timed routines and calls
// come out of their heaps in that order; everything else is keyed by the current time and sits in
// lists kept in scheduling order, so merges replace a sort. A wait begun in this frame is never due.
void Scheduler::collectDue(double now, double realNow, uint64_t frame) {
    auto dueBefore = [](const Due& a, const Due& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; };
    auto usable = [&](const RoutineRun* r) { return !r->stopped && !r->executing() && !begunThisFrame(r); };

    // Game-time waits and delayed calls.
    timed_.clear();
    takeDue(gameTimers_, now, [&](RoutineRun* r) { timed_.push_back({r->due, r->seq, r, 0}); });
    untimed_.clear();
    carriedCalls_.clear();
    while (!calls_.empty() && now + kEpsilon >= calls_.front().due) {
        std::pop_heap(calls_.begin(), calls_.end(), callAfter);
        DelayedCall c = std::move(calls_.back());
        calls_.pop_back();
        if (c.cancelled) {
            --cancelledCalls_;
        } else if (c.frame >= frame) {
            carriedCalls_.push_back(std::move(c));
        } else {
            untimed_.push_back({c.due, c.seq, nullptr, dueCalls_.size()});
            dueCalls_.push_back(std::move(c));
        }
    }
    for (DelayedCall& c : carriedCalls_) {
        calls_.push_back(std::move(c));
        std::push_heap(calls_.begin(), calls_.end(), callAfter);
    }
    due_.clear();
    mergeInto(timed_, untimed_, due_, dueBefore);
    std::swap(timed_, due_);

    // Waits keyed by the current time: real-time waits, the next frame, conditions.
    realDue_.clear();
    takeDue(realTimers_, realNow, [&](RoutineRun* r) { realDue_.push_back(r); });
    // Seldom more than one: an insertion into scheduling order.
    for (size_t i = 1; i < realDue_.size(); ++i)
        for (size_t j = i; j > 0 && realDue_[j]->seq < realDue_[j - 1]->seq; --j) std::swap(realDue_[j], realDue_[j - 1]);

    // Next-frame waits: usually every one is from an earlier frame and the list changes hands whole.
    // (Taken runs keep their kind until resumed, so they look listed; a stale look costs a sweep a scan.)
    frameDue_.clear();
    if (!nextFrame_.empty() && !begunThisFrame(nextFrame_.back())) {
        std::swap(nextFrame_, frameDue_);
    } else {
        size_t taken = 0;
        while (taken < nextFrame_.size() && !begunThisFrame(nextFrame_[taken])) frameDue_.push_back(nextFrame_[taken++]);
        nextFrame_.erase(nextFrame_.begin(), nextFrame_.begin() + std::ptrdiff_t(taken));
    }

    due_.clear();
    size_t kept = 0;
    for (RoutineRun* r : conditions_) {
        if (usable(r) && r->until && *r->until && (*r->until)()) {
            due_.push_back({now, r->seq, r, 0});
        } else {
            conditions_[kept++] = r;
        }
    }
    conditions_.resize(kept);
    // Nothing else due: runDue resumes frameDue_ as it stands, already in scheduling order.
    if (timed_.empty() && due_.empty() && realDue_.empty()) return;
    untimed_.clear();
    for (RoutineRun* r : frameDue_) untimed_.push_back({now, r->seq, r, 0});
    frameDue_.clear();
    merged_.clear();
    mergeInto(untimed_, due_, merged_, dueBefore);
    if (!realDue_.empty()) {
        untimed_.clear();
        for (RoutineRun* r : realDue_) untimed_.push_back({now, r->seq, r, 0});
        due_.clear();
        mergeInto(merged_, untimed_, due_, dueBefore);
        std::swap(merged_, due_);
    }

    due_.clear();
    mergeInto(timed_, merged_, due_, dueBefore);
}

void Scheduler::runDue() {
    auto& clock = EngineInternals::clock();
    enterFrame(clock.frameCount);
    // Conditions run user code that may end routines: nothing is freed until the frame's lists are done.
    ++depth_;
    collectDue(clock.time, clock.realtime, clock.frameCount);
    for (const Due& d : due_) {
        if (d.run) {
            if (d.run->stopped || d.run->executing()) continue;
            resume(*d.run);
        } else {
            // dueCalls_ does not grow meanwhile: calls scheduled now go to the heap.
            DelayedCall& c = dueCalls_[d.call];
            if (c.cancelled) continue;
            c.cancelled = true;
            Behaviour* owner = c.owner;
            if (owner->isPendingDestroy() || owner->gameObject().isPendingDestroy()) continue;
            c.call(*owner);
        }
    }
    // The usual frame: only next-frame waits are due. A run that waits for the next frame again keeps its
    // place in frameDue_, which then joins the next frame's list (by seq, after runs queued meanwhile).
    RoutineRun** const list = frameDue_.data();
    const size_t count = frameDue_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        RoutineRun* r = list[i];
        if (r->stopped) continue;  // queued runs are never running
        runSegment(*r);
        if (waitsNextFrame(*r)) {
            r->seq = nextSeq_++;
            list[kept++] = r;
        } else {
            settle(*r);
        }
    }
    frameDue_.resize(kept);
    mergeInto(nextFrame_, frameDue_, deferred_, [](const RoutineRun* a, const RoutineRun* b) { return a->seq < b->seq; });
    std::swap(nextFrame_, deferred_);
    --depth_;
    due_.clear();
    frameDue_.clear();
    dueCalls_.clear();
    sweep();
}

void Scheduler::sweep() {
    if (cancelledCalls_ > 64 && cancelledCalls_ * 2 > calls_.size()) {
        std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
        std::make_heap(calls_.begin(), calls_.end(), callAfter);
        cancelledCalls_ = 0;
    }
    if (ended_.empty()) return;
    std::swap(ended_, sweeping_);
    bool inLists = false;
    for (RoutineRun* r : sweeping_) {
        if (r->executing()) continue;
        if (r->heapIndex != RoutineRun::kNotQueued) (r->kind == WaitKind::RealTime ? realTimers_ : gameTimers_).remove(r);
        inLists |= r->listed();
    }
    if (inLists) {
        auto leaving = [](const RoutineRun* r) { return r->ended && !r->executing(); };
        std::erase_if(nextFrame_, leaving);
        std::erase_if(conditions_, leaving);
    }
    for (RoutineRun* r : sweeping_) {
        if (r->executing()) {
            ended_.push_back(r);  // freed once it is back
            continue;
        }
        if (r->root) r->root.destroy();
        runs_.erase(r->id);
        pool_.give(r);
    }
    sweeping_.clear();
}

bool Scheduler::isRunning(uint64_t id) const {
    auto it = runs_.find(id);
    return it != runs_.end() && !it->second.run->stopped;
}

size_t Scheduler::routineCount() const {
    return size_t(std::count_if(runs_.begin(), runs_.end(),
                                [](auto& e) { return !e.second.run->stopped; }));
}

size_t Scheduler::pendingCallCount() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return !c.cancelled; }));
}

void Scheduler::clear() {
    for (auto& [id, e] : runs_)
        if (e.run->root && !e.run->executing()) e.run->root.destroy();
    // The heaps mark the runs they hold, so they go before the runs themselves.
    gameTimers_.clear();
    realTimers_.clear();
    runs_.clear();
    pool_.reset();
    nextFrame_.clear();
    conditions_.clear();
    ended_.clear();
    calls_.clear();
    cancelledCalls_ = 0;
    seqFrame_ = uint64_t(-1);  // the clock may start again from 0
}

}  // namespace eng::detail

namespace eng {

namespace {

// Free lists of coroutine frames by size class (multiples of 64 bytes up to 1 KB), carved from 64 KB
// slabs that are kept for reuse until the process ends. Routines live on the main thread; each thread
// has its own pool.
class FramePool {
public:
    static constexpr std::size_t kGrain = 64, kClasses = 16, kSlab = 64 * 1024;

    void* take(std::size_t size) {
        const std::size_t c = (size + kGrain - 1) / kGrain;
        if (c == 0 || c > kClasses) return ::operator new(size);
        Free*& head = free_[c - 1];
        if (!head) refill(c);
        Free* block = head;
        head = block->next;
        return block;
    }
    void give(void* frame, std::size_t size) noexcept {
        const std::size_t c = (size + kGrain - 1) / kGrain;
        if (c == 0 || c > kClasses) {
            ::operator delete(frame);
            return;
        }
        auto* block = static_cast<Free*>(frame);
        block->next = free_[c - 1];
        free_[c - 1] = block;
    }
private:
    struct Free {
        Free* next;
    };
    void refill(std::size_t c) {
        const std::size_t block = c * kGrain, count = kSlab / block;
        auto* slab = static_cast<unsigned char*>(::operator new(kSlab));
        // Handed out in address order.
        for (std::size_t i = count; i-- > 0;) {
            auto* f = reinterpret_cast<Free*>(slab + i * block);
            f->next = free_[c - 1];
            free_[c - 1] = f;
        }
    }
    Free* free_[kClasses] = {};
};

// Never destroyed: frames are still freed while static objects (the engine) are torn down.
FramePool& framePool() {
    thread_local FramePool* pool = new FramePool;
    return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return framePool().take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { framePool().give(frame, size); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    detail::RoutineWait* wait = h.promise().wait;
    if (h.promise().continuation) {
        wait->leaf = h.promise().continuation;
        return h.promise().continuation;
    }
    wait->stopped = true;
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

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) {
    handle_.promise().continuation = awaiting;
    handle_.promise().wait = awaiting.promise().wait;
    handle_.promise().wait->leaf = handle_;
    return handle_;
}

bool RoutineHandle::running() const { return id_ && detail::EngineInternals::scheduler().isRunning(id_); }

}  // namespace eng
