/*
 * Posted callables collect in one mutex-guarded vector, which the frame loop empties by swapping
 * it into a local batch and running that.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace eng {
namespace {
std::mutex& queueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void postToMainThread(std::function<void()> work) {
    std::lock_guard lock(queueMutex());
    queue().push_back(std::move(work));
}

namespace detail {
void drainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex());
        batch.swap(queue());
    }
    // Runs with the mutex released, so work may itself post without deadlock; what it posts waits
    // for the next drain.
    for (auto& work : batch) work();
}
void clearMainThreadQueue() {
    std::lock_guard lock(queueMutex());
    queue().clear();
}
}  // namespace detail
}  // namespace eng
