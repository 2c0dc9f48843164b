#pragma once
// The behaviours there is one of at a time (`static eng::Ref<T> instance`): the first created becomes
// `instance`; one created while it lives (a later scene's copy) destroys its own object.
//
//   void MainMenu::onCreate() { keepFirstInstance(instance, *this); }
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// True when `self` is the one kept.
template <class T>
bool keepFirstInstance(eng::Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        eng::Engine::get().destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

}  // namespace game
