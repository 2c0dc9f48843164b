#pragma once
// Deferred answers of a platform package, for fakes and local implementations: each answer is due
// after a latency (frames or real seconds, or never) and reaches game code on the main thread.
//
// pump() runs once per frame at the frame's start (the Packages service calls the installed
// packages' update(), which pumps). Answers due at that moment are raised in the order they were
// scheduled:
// - CallbackThread::Main: run at once, on the main thread, inside pump();
// - CallbackThread::Worker: raised on a worker thread, as a real package would, which hands each one
//   to eng::postToMainThread; game code then sees them at the start of the next frame, in order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

struct Latency {
    enum class Kind { Frames, Seconds, Never };
    Kind kind = Kind::Frames;
    double amount = 1;
    // Due at the pump of the n-th frame after this one (0: the next pump).
    static Latency frames(int n) { return {Kind::Frames, double(n)}; }
    // Due once that much real time has passed (goes on while paused).
    static Latency seconds(double s) { return {Kind::Seconds, s}; }
    // Never answered.
    static Latency never() { return {Kind::Never, 0}; }
};

enum class CallbackThread { Main, Worker };

class PackageCallbacks {
public:
    void setThread(CallbackThread thread) { thread_ = thread; }
    CallbackThread thread() const { return thread_; }
    // `onRaise`, when given, runs in pump() on the main thread just before the answer is raised: the
    // place for a fake to change its own state (the answer itself may run after the fake is gone).
    void schedule(Latency latency, std::function<void()> answer, std::function<void()> onRaise = {});
    void pump();
    size_t pending() const { return pending_.size(); }
    void clear() { pending_.clear(); }

private:
    struct Entry {
        Latency::Kind kind;
        uint64_t dueFrame;
        double dueTime;
        std::function<void()> answer;
        std::function<void()> onRaise;
    };
    std::vector<Entry> pending_;
    CallbackThread thread_ = CallbackThread::Main;
};

}  // namespace eng
