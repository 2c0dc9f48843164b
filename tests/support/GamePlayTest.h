#pragma once
// Fixture for tests in the real store scene: a fresh engine and preferences store, the game's scenes
// registered, then "GamePlay" loaded (call loadGamePlay() after seeding saved state).
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"

namespace testsupport {

class GamePlayTest : public EngineTest {
protected:
    void SetUp() override;
    // Loads the store scene and runs one frame so every first-frame step has run.
    void loadGamePlay();
    // Reloads the scene (as the pause menu's restart ends up doing), keeping the saved state.
    void reloadGamePlay();
    // An object of the scene by name, inactive ones included; fails the test when missing.
    eng::GameObject& object(std::string_view name);
    eng::GameObject* tryObject(std::string_view name);
};

}  // namespace testsupport
