#pragma once
// Routines: C++20 coroutines owned by a behaviour, for behaviour that runs over several frames.
//
//   eng::Routine Tutorial::ShowHint() {
//       panel->setActive(true);                 // runs inside startRoutine()
//       co_await eng::WaitSeconds{3};            // game time: stands still while paused
//       panel->setActive(false);
//   }
//   startRoutine(ShowHint());
//
// Waits: WaitSeconds (game time), WaitRealSeconds (real time, goes on while paused), NextFrame,
// WaitUntil (a condition checked once per frame; one that already holds does not wait), and another
// Routine (run to its end). Due routines resume after the frame's every-frame steps, ordered by due
// time, then by scheduling order. A routine ends with its owner (destroyed or switched off).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

namespace detail {
// Running: set by the scheduler while a segment runs; the segment's wait overwrites it.
enum class WaitKind : uint8_t { None, Running, GameTime, RealTime, NextFrame, Until };
// What a suspended routine waits for. The wait writes it here (a routine and the routines it awaits
// share one record); the scheduler files it once the routine is back, so a wait costs a few stores.
struct RoutineWait {
    // The innermost routine, resumed when the wait is over: set where a routine awaits another and where
    // that one ends, so a wait itself need not write it.
    std::coroutine_handle<> leaf;
    const std::function<bool()>* until = nullptr;  // the awaiter's condition, alive while suspended
    float seconds = 0;
    WaitKind kind = WaitKind::None;
    bool stopped = false;  // finished or cancelled: never resumed again
};
class Scheduler;
}  // namespace detail

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested
        // The record of the run this routine belongs to: set before its first segment, as only the
        // scheduler resumes a routine (or a routine it runs awaits one).
        detail::RoutineWait* wait = nullptr;
        // Frames come from a pool of same-sized blocks: routines started together sit together in
        // memory, and starting one seldom reaches the general allocator.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }

    // Awaiting a routine runs it to its end; its first segment runs at once.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    friend class detail::Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    // Hands the coroutine frame over to the scheduler.
    Handle release() { auto h = handle_; handle_ = {}; return h; }
    Handle handle_;
};

// Identifies one run of a routine; tells whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool running() const;
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

namespace detail {
// Each wait writes only what its kind reads.
inline RoutineWait* waitRecord(Routine::Handle h, WaitKind kind) {
    RoutineWait* w = h.promise().wait;
    w->kind = kind;
    return w;
}
inline void recordTimedWait(Routine::Handle h, WaitKind kind, float seconds) { waitRecord(h, kind)->seconds = seconds; }
}  // namespace detail

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::recordTimedWait(h, detail::WaitKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::recordTimedWait(h, detail::WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::waitRecord(h, detail::WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        detail::waitRecord(h, detail::WaitKind::Until)->until = &condition;
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
