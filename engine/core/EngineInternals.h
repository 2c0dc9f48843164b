#pragma once
// Internal: the engine's bookkeeping that GameObject, Behaviour, Transform, scenes, routines and time
// drive. Only engine/core (and its tests) include this header; everything else uses Engine's public face.
#include <memory>

#include "engine/core/Engine.h"

namespace eng::detail {

struct EngineInternals {
    static void onActiveChanged(GameObject& object) { Engine::get().onActiveChanged(object); }
    static void onParentChanged(GameObject& object) { Engine::get().onParentChanged(object); }
    static void attachComponent(GameObject& object, std::unique_ptr<Component> component) {
        Engine::get().attachComponent(object, std::move(component));
    }
    static void markLiveDirty() { Engine::get().markLiveDirty(); }
    static void behaviourBecameLive(Behaviour& behaviour) { Engine::get().behaviourBecameLive(behaviour); }
    static Object* resolve(ObjectId id) { return Engine::get().resolve(id); }
    static ObjectId remapForCopy(ObjectId id) { return Engine::get().remapForCopy(id); }
    static Scheduler& scheduler() { return *Engine::get().scheduler_; }
    static SceneState& scenes() { return *Engine::get().scenes_; }
    static void beginSceneBuild() { Engine::get().beginSceneBuild(); }
    static void endSceneBuild() { Engine::get().endSceneBuild(); }
    static void destroySceneObjects() { Engine::get().destroySceneObjects(); }
    // The writable clock (the time scale; tests that need a given time).
    static Engine::Clock& clock() { return Engine::get().clock_; }
};

}  // namespace eng::detail
