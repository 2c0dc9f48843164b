#pragma once
// Work posted from other threads, run on the main thread at the start of the next frame, in post order.
#include <functional>

namespace eng {

void postToMainThread(std::function<void()> work);

}  // namespace eng
