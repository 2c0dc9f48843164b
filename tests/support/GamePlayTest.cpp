/*
 * Registers the game's scenes on a freshly reset engine, loads or reloads GamePlay on request, and
 * finds its objects by name.
 */
#include "support/GamePlayTest.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "game/common/GlobalValues.h"
#include "game/scenes/Scenes.h"

namespace testsupport {

void GamePlayTest::SetUp() {
    EngineTest::SetUp();
    game::GlobalValues::resetProcessFields();
    game::registerScenes();
}

void GamePlayTest::loadGamePlay() {
    eng::SceneManager::loadSceneImmediately("GamePlay");
    engine().tick();
}

void GamePlayTest::reloadGamePlay() {
    // Unlike the immediate load in loadGamePlay, this one waits for the engine to run, hence two
    // ticks instead of one: the extra tick gives the new scene its first frame.
    eng::SceneManager::loadScene("GamePlay");
    engine().tick();
    engine().tick();
}

eng::GameObject* GamePlayTest::tryObject(std::string_view name) {
    for (eng::GameObject* o : engine().allObjects())
        if (o->name() == name) return o;
    return nullptr;
}

eng::GameObject& GamePlayTest::object(std::string_view name) {
    eng::GameObject* o = tryObject(name);
    if (!o) throw std::runtime_error("no object named " + std::string(name));
    return *o;
}

}  // namespace testsupport
