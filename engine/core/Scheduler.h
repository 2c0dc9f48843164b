#pragma once
// Internal: the queue of running routines and pending delayed calls of every behaviour.
//
// Waiting routines sit where their wait puts them: timed waits in heaps ordered by due time, next-frame
// waits in a list, conditions in a list checked once a frame. A frame touches only what is due (and the
// conditions), never every routine.
#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class Behaviour;
}

namespace eng::detail {

// One run of a routine: its wait (written by the wait itself) and where the scheduler keeps it.
// One cache line: a resume reads and writes nothing else of the run.
struct alignas(64) RoutineRun : RoutineWait {
    static constexpr uint32_t kNotQueued = uint32_t(-1);
    bool ended = false;                // queued for freeing
    uint32_t heapIndex = kNotQueued;  // in its timer heap while a timed wait is queued
    std::coroutine_handle<> root;
    uint64_t seq = 0;  // also tells whether the wait began in the frame being run
    double due = 0;
    uint64_t id = 0;
    // From its resume until it records a wait or ends: its frame must not be freed meanwhile.
    bool executing() const { return kind == WaitKind::Running; }
    // Possibly in the next-frame or condition list (a run taken from it keeps its kind until resumed).
    bool listed() const { return kind == WaitKind::NextFrame || kind == WaitKind::Until; }
};
static_assert(sizeof(RoutineRun) == 64);

// Records of runs in blocks that never move, handed out in address order and reused last freed first,
// so the records of routines started together sit together, as their frames do.
class RunPool {
public:
    RoutineRun* take();
    void give(RoutineRun* run) { free_.push_back(run); }
    // Every record is free again (none is in use).
    void reset();

private:
    static constexpr size_t kBlock = 256;
    void addFree(RoutineRun* block);
    std::vector<std::unique_ptr<RoutineRun[]>> blocks_;
    std::vector<RoutineRun*> free_;
};

struct DelayedCall {
    Behaviour* owner = nullptr;
    std::function<void(Behaviour&)> call;
    double due = 0;
    uint64_t frame = 0;
    uint64_t seq = 0;
    bool cancelled = false;
};

// A binary min-heap of waiting routines by (due, seq); each run knows its index, so a cancelled one
// leaves at once.
class TimerHeap {
public:
    void push(RoutineRun* run);
    void remove(RoutineRun* run);
    RoutineRun* top() const { return items_.front(); }
    void pop() { remove(items_.front()); }
    bool empty() const { return items_.empty(); }
    void clear();

private:
    static bool before(const RoutineRun* a, const RoutineRun* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    }
    void place(size_t i, RoutineRun* run);
    void siftUp(size_t i);
    void siftDown(size_t i);
    std::vector<RoutineRun*> items_;
};

class Scheduler {
public:
    ~Scheduler();
    RoutineHandle start(Behaviour& owner, Routine routine);
    void schedule(Behaviour& owner, std::function<void(Behaviour&)> call, float delay);
    // Ends the routines of `owner` (switched off or destroyed).
    void cancelRoutines(const Behaviour* owner);
    // Drops the delayed calls of `owner` (destroyed).
    void cancelCalls(const Behaviour* owner);
    // Resumes every due routine and runs every due delayed call, by due time, then scheduling order.
    void runDue();
    bool isRunning(uint64_t id) const;
    size_t routineCount() const;
    size_t pendingCallCount() const;
    void clear();

private:
    // One entry of a frame's due list: a routine, or a delayed call (index into dueCalls_).
    struct Due {
        double key;
        uint64_t seq;
        RoutineRun* run;
        size_t call;
    };
    // Runs a segment and files the run where the wait it recorded keeps it.
    void resume(RoutineRun& run);
    void runSegment(RoutineRun& run);
    // The usual wait after a segment, which callers queue themselves. One whose segment switched its own
    // owner off is queued too: it is ended, so the sweep at the end of the frame takes it out unresumed.
    static bool waitsNextFrame(const RoutineRun& run) { return run.kind == WaitKind::NextFrame; }
    // Back from its segment and not waiting for the next frame: it finished or was cancelled, or goes
    // where its wait keeps it.
    void settle(RoutineRun& run);
    // Puts a run that is back from its segment where the timed or conditional wait it recorded keeps it.
    void file(RoutineRun& run);
    void ended(RoutineRun& run);
    void collectDue(double now, double realNow, uint64_t frame);
    // Hands the runs of `heap` due by `now` to `take`, soonest first; a wait begun in this frame stays.
    template <class Take>
    void takeDue(TimerHeap& heap, double now, Take take);
    // Sets the frame being run; entering a new one marks where its waits' seqs begin.
    void enterFrame(uint64_t frame);
    bool begunThisFrame(const RoutineRun* run) const { return run->seq >= frameFirstSeq_; }
    void sweep();

    struct Entry {
        RoutineRun* run;
        Behaviour* owner;
    };
    RunPool pool_;
    std::unordered_map<uint64_t, Entry> runs_;  // by id
    TimerHeap gameTimers_, realTimers_;
    std::vector<RoutineRun*> nextFrame_, conditions_;
    std::vector<DelayedCall> calls_;  // a heap by (due, seq)
    size_t cancelledCalls_ = 0;       // in calls_, dropped lazily
    std::vector<RoutineRun*> ended_, sweeping_;
    // Reused every frame.
    std::vector<Due> timed_, untimed_, merged_, due_;
    std::vector<RoutineRun*> deferred_, realDue_, frameDue_;
    std::vector<DelayedCall> dueCalls_, carriedCalls_;
    uint64_t nextSeq_ = 1;
    uint64_t nextId_ = 1;
    // The frame being run and the first seq of its waits: waits begun now are not due before the next.
    uint64_t seqFrame_ = uint64_t(-1), frameFirstSeq_ = 0;
    int depth_ = 0;
};

}  // namespace eng::detail
