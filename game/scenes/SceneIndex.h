#pragma once
// The objects of the scene being built, by name, inactive ones included. Builders of one scene add
// the objects others must reach, then a wiring pass sets the behaviours' references from it.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

class SceneIndex {
public:
    // Registers `object` under `key` (usually its name) and returns it.
    eng::GameObject& add(eng::GameObject& object, std::string key = {});
    // nullptr, with an error in the log, when nothing was registered under `key`.
    eng::GameObject* find(std::string_view key) const;
    bool has(std::string_view key) const;
    template <class T>
    T* component(std::string_view key) const {
        eng::GameObject* o = find(key);
        return o ? o->getComponent<T>() : nullptr;
    }

private:
    std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> objects_;
};

}  // namespace game
