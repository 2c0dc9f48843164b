/*
 * Holds answers until their latency has passed, then delivers them from pump(). schedule() turns a
 * latency into an absolute frame or time, and pump() moves the due entries out of pending_ before
 * running anything of theirs. Every onRaise of a batch runs before its first answer.
 */
#include "engine/packages/PackageCallbacks.h"

#include <algorithm>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace eng {

void PackageCallbacks::schedule(Latency latency, std::function<void()> answer, std::function<void()> onRaise) {
    // Dropped along with its onRaise, so pending() does not count it.
    if (latency.kind == Latency::Kind::Never) return;
    Entry e{latency.kind, 0, 0, std::move(answer), std::move(onRaise)};
    // frames(2) scheduled in frame 10 is due from frame 12; a negative count acts as 0.
    if (latency.kind == Latency::Kind::Frames) e.dueFrame = Time::frameCount() + uint64_t(std::max(0.0, latency.amount));
    else e.dueTime = Time::realtimeSinceStartup() + latency.amount;
    pending_.push_back(std::move(e));
}

void PackageCallbacks::pump() {
    const uint64_t frame = Time::frameCount();
    const double now = Time::realtimeSinceStartup();
    std::vector<Entry> ready;
    // Due entries leave pending_ before any callback runs, so a callback can call schedule() or
    // clear() without disturbing this walk.
    std::erase_if(pending_, [&](Entry& e) {
        const bool isDue = e.kind == Latency::Kind::Frames ? frame >= e.dueFrame : now + 1e-9 >= e.dueTime;
        if (isDue) ready.push_back(std::move(e));
        return isDue;
    });
    if (ready.empty()) return;
    std::vector<std::function<void()>> due;
    for (Entry& e : ready) {
        if (e.onRaise) e.onRaise();
        due.push_back(std::move(e.answer));
    }
    if (thread_ == CallbackThread::Main) {
        for (auto& answer : due) answer();
        return;
    }
    // Joined at once so a test run stays repeatable; the answers still cross threads.
    std::thread([&due] {
        for (auto& answer : due) postToMainThread(std::move(answer));
    }).join();
}

}  // namespace eng
