#pragma once
// Fixture for the screens around the store: the game's scenes registered, fresh preferences and
// start-up flags, and helpers to load a screen, press its buttons by name and run until a scene.
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/GamePlayTest.h"

namespace testsupport {

class FrontEndTest : public GamePlayTest {
protected:
    // Loads the scene and runs one frame, so its first-frame steps have run.
    void load(std::string_view scene) {
        eng::SceneManager::loadSceneImmediately(scene);
        engine().tick();
    }
    std::string activeScene() const { return eng::SceneManager::activeSceneName(); }
    // Presses the button on the object of that name at once; false when it could not be pressed.
    bool press(std::string_view name) { return eng::EventSystem::current().press(*button(name)); }
    eng::Button* button(std::string_view name) { return object(name).getComponent<eng::Button>(); }
    template <class T>
    T& the(std::string_view name) {
        T* t = object(name).getComponent<T>();
        if (!t) throw std::runtime_error("no such component on " + std::string(name));
        return *t;
    }
    // Runs frames until `scene` is active; false when `seconds` pass first.
    bool runUntilScene(std::string_view scene, float seconds) {
        for (float t = 0; t < seconds; t += engine().frameDelta()) {
            if (activeScene() == scene) return true;
            engine().tick();
        }
        return activeScene() == scene;
    }
};

}  // namespace testsupport
