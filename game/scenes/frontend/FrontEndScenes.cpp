/*
 * Ties four scene builders to their Scenes values; each enum value doubles as the build index, so
 * reordering the enum changes the registered indices.
 */
#include "game/scenes/frontend/FrontEndScenes.h"

#include "engine/core/Scene.h"
#include "game/scenes/Scenes.h"

namespace game {

void registerFrontEndScenes() {
    auto add = [](Scenes scene, void (*build)()) {
        eng::SceneManager::registerScene(sceneName(scene), int(scene), build);
    };
    add(Scenes::LoadingScene1, buildLoadingScene1);
    add(Scenes::LoadingScene2, buildLoadingScene2);
    add(Scenes::LevelSelection, buildLevelSelectionScene);
    add(Scenes::MainMenu, buildMainMenuScene);
}

}  // namespace game
