/*
 * Stores handles to scene objects by key; a repeated key is logged as a warning and the later
 * object replaces the earlier one.
 */
#include "game/scenes/SceneIndex.h"

#include "engine/core/Log.h"

namespace game {

eng::GameObject& SceneIndex::add(eng::GameObject& object, std::string key) {
    if (key.empty()) key = object.name();
    if (objects_.count(key)) eng::log::warning("Scene object registered twice: " + key);
    objects_[key] = object;
    return object;
}

eng::GameObject* SceneIndex::find(std::string_view key) const {
    auto it = objects_.find(key);
    // A key whose handle has become empty is treated like one that was never registered.
    if (it == objects_.end() || !it->second) {
        eng::log::error("Scene object not found: " + std::string(key));
        return nullptr;
    }
    return it->second.get();
}

bool SceneIndex::has(std::string_view key) const {
    auto it = objects_.find(key);
    return it != objects_.end() && it->second;
}

}  // namespace game
