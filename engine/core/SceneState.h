#pragma once
// Internal: the scene registry and pending loads.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng::detail {

struct SceneEntry {
    int buildIndex = -1;
    SceneBuilder builder;
};

struct PendingAsync {
    uint64_t id = 0;
    std::string name;
    uint64_t requestFrame = 0;
    std::vector<std::function<void()>> callbacks;
    bool done = false;
};

struct SceneState {
    std::map<std::string, SceneEntry, std::less<>> registry;
    std::string activeName;
    int activeIndex = -1;
    int handle = 0;  // grows with every load; objects remember the scene they were built in
    std::string pendingSync;
    bool hasPendingSync = false;
    std::vector<PendingAsync> async;
    std::vector<uint64_t> completed;
    uint64_t nextAsyncId = 1;
    int asyncFrames = 1;

    // Called at the end of a frame.
    void processPending();
    void perform(const std::string& name);
    void resetActive();
};

}  // namespace eng::detail
