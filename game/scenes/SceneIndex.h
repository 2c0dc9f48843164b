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

    // Handles for behaviours' fields. ref/componentRef log a missing object as an error;
    // the optional forms are for objects a scene may leave out, and stay quiet.
    eng::Ref<eng::GameObject> ref(std::string_view key) const { return eng::Ref<eng::GameObject>(find(key)); }
    template <class T>
    eng::Ref<T> componentRef(std::string_view key) const {
        return eng::Ref<T>(component<T>(key));
    }
    eng::Ref<eng::GameObject> optionalRef(std::string_view key) const {
        return has(key) ? ref(key) : eng::Ref<eng::GameObject>();
    }
    template <class T>
    eng::Ref<T> optionalComponentRef(std::string_view key) const {
        return has(key) ? componentRef<T>(key) : eng::Ref<T>();
    }

private:
    std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> objects_;
};

}  // namespace game
