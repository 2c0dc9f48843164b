#pragma once
// Internal: the queue of running routines and pending delayed calls of every behaviour.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class Behaviour;
}

namespace eng::detail {

enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

struct RoutineRun {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double due = 0;
    uint64_t frame = 0;  // the frame in which the current wait began
    std::function<bool()> until;
    uint64_t seq = 0;
    bool executing = false;
    bool finished = false;
    bool cancelled = false;
};

struct DelayedCall {
    Behaviour* owner = nullptr;
    std::function<void(Behaviour&)> call;
    double due = 0;
    uint64_t frame = 0;
    uint64_t seq = 0;
    bool cancelled = false;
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

    // Called by the waits: records what the running routine waits for.
    void setWait(std::coroutine_handle<> leaf, WaitKind kind, double due, std::function<bool()> until);
    RoutineRun* current() const { return current_; }
    void markFinished(RoutineRun* run) { run->finished = true; }

private:
    void resume(RoutineRun& run);
    void sweep();
    std::vector<std::unique_ptr<RoutineRun>> runs_;
    std::vector<DelayedCall> calls_;
    RoutineRun* current_ = nullptr;
    uint64_t nextSeq_ = 1;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng::detail
