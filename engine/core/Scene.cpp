/*
 * Keeps the scene registry and switches between scenes. loadScene and loadSceneAsync only record a
 * request in the shared SceneState; processPending later carries out at most one per call through
 * perform, which destroys the old objects and runs the new builder. loadSceneImmediately calls
 * perform directly. An AsyncLoad holds just an id, looked up in the waiting and completed lists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/EngineInternals.h"
#include "engine/core/Log.h"
#include "engine/core/SceneState.h"

namespace eng {

namespace {
detail::SceneState& state() { return detail::EngineInternals::scenes(); }
}  // namespace

namespace detail {

// An unregistered name returns before anything is destroyed. The active name, index and handle
// change before the builder runs, so code called while building already sees the new scene as
// active.
void SceneState::perform(const std::string& name) {
    auto it = registry.find(name);
    if (it == registry.end()) return;
    Engine& e = Engine::get();
    detail::EngineInternals::destroySceneObjects();
    activeName = name;
    activeIndex = it->second.buildIndex;
    ++handle;
    SceneBuilder builder = it->second.builder;  // the builder may re-register scenes
    detail::EngineInternals::beginSceneBuild();
    builder();
    detail::EngineInternals::endSceneBuild();
    // Loops over a copy, so a change to the service list inside onSceneLoaded cannot invalidate
    // the iteration.
    for (Service* s : std::vector<Service*>(e.services())) s->onSceneLoaded();
}

void SceneState::processPending() {
    if (hasPendingSync) {
        // Cleared before perform, so a loadScene call made while building stays pending for the
        // next pass.
        hasPendingSync = false;
        std::string name = std::move(pendingSync);
        // A direct load replaces whatever asynchronous load was still on its way.
        async.clear();
        perform(name);
        return;
    }
    const uint64_t frame = Engine::get().clock().frameCount;
    for (size_t i = 0; i < async.size(); ++i) {
        // With asyncFrames at 3, a load requested in frame 10 waits until frame 13. The setting is
        // read here, so changing it also affects loads already waiting.
        if (frame < async[i].requestFrame + uint64_t(std::max(1, asyncFrames))) continue;
        // Taken out of the list before perform, because the builder may queue loads and reallocate
        // the vector.
        PendingAsync load = std::move(async[i]);
        async.erase(async.begin() + long(i));
        perform(load.name);
        // Recorded before the callbacks run, so isDone() is already true inside them.
        completed.push_back(load.id);
        for (auto& cb : load.callbacks) cb();
        return;  // one switch per frame
    }
}

// The registry, handle and nextAsyncId are kept; since ids go on growing, an old AsyncLoad cannot
// match a later load.
void SceneState::resetActive() {
    activeName.clear();
    activeIndex = -1;
    pendingSync.clear();
    hasPendingSync = false;
    async.clear();
    completed.clear();
    asyncFrames = 1;
}

}  // namespace detail

// Stays false for id 0, as ids start at 1, and for a load dropped by a direct one.
bool AsyncLoad::isDone() const {
    auto& c = state().completed;
    return std::find(c.begin(), c.end(), id_) != c.end();
}

void AsyncLoad::onCompleted(std::function<void()> callback) {
    for (auto& a : state().async)
        if (a.id == id_) {
            a.callbacks.push_back(std::move(callback));
            return;
        }
    // A load that has already finished calls back at once, inside this call.
    if (isDone()) callback();
}

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    state().registry[std::move(name)] = {buildIndex, std::move(builder)};
}

bool SceneManager::hasScene(std::string_view name) { return state().registry.find(name) != state().registry.end(); }

int SceneManager::sceneCount() { return int(state().registry.size()); }

// Names sharing an index resolve to the first in name order; an empty result means no match.
std::string SceneManager::sceneNameAt(int buildIndex) {
    for (auto& [name, entry] : state().registry)
        if (entry.buildIndex == buildIndex) return name;
    return {};
}

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::pair<int, std::string>> byIndex;
    for (auto& [name, entry] : state().registry) byIndex.emplace_back(entry.buildIndex, name);
    std::sort(byIndex.begin(), byIndex.end());
    std::vector<std::string> names;
    for (auto& [index, name] : byIndex) names.push_back(name);
    return names;
}

void SceneManager::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log::error("Scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    // The last request before the switch wins, as each overwrites the one before.
    state().pendingSync = std::string(name);
    state().hasPendingSync = true;
}

void SceneManager::loadScene(int buildIndex) {
    const std::string name = sceneNameAt(buildIndex);
    if (name.empty()) {
        log::error("No scene has build index " + std::to_string(buildIndex));
        return;
    }
    loadScene(name);
}

AsyncLoad SceneManager::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        log::error("Scene \"" + std::string(name) + "\" is not registered");
        return AsyncLoad(0);
    }
    auto& s = state();
    detail::PendingAsync load;
    load.id = s.nextAsyncId++;
    load.name = std::string(name);
    load.requestFrame = Engine::get().clock().frameCount;
    s.async.push_back(std::move(load));
    return AsyncLoad(s.async.back().id);
}

void SceneManager::setAsyncFrames(int frames) { state().asyncFrames = std::max(1, frames); }
int SceneManager::asyncFrames() { return state().asyncFrames; }

void SceneManager::loadSceneImmediately(std::string_view name) {
    if (!hasScene(name)) {
        log::error("Scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    state().perform(std::string(name));
}

const std::string& SceneManager::activeSceneName() { return state().activeName; }
int SceneManager::activeSceneBuildIndex() { return state().activeIndex; }

}  // namespace eng
