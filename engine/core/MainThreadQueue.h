#pragma once
// Internal: the frame loop drains the main-thread queue.
namespace eng::detail {
void drainMainThreadQueue();
void clearMainThreadQueue();
}  // namespace eng::detail
