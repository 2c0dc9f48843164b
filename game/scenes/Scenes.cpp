#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/packages/RemoteConfig.h"
#include "engine/platform/Application.h"
#include "game/common/Layers.h"
#include "game/common/ProgramIdentity.h"
#include "game/scenes/drawer/CashDrawerScene.h"
#include "game/scenes/frontend/FrontEndScenes.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/services/remoteConfigScript.h"
#include "game/store/SavedGameCheck.h"

namespace game {

void registerScenes() {
    eng::Application::setIdentity({identity::kIdentifier, identity::kPrivacyPage});
    eng::setRemoteConfigDefaults(remoteConfigScript::publishedValues());
    layers::configure();
    installSavedGameCheck();
    registerFrontEndScenes();
    eng::SceneManager::registerScene("GamePlay", 3, buildGamePlayScene);
    // A second name of the store scene, loaded by the stepped loader.
    eng::SceneManager::registerScene("GamePlay 1", 5, buildGamePlayScene);
    // The drag-the-money cash drawer runs only in a scene that holds it; no other scene loads it.
    registerCashDrawerScene();
}

const char* firstScene() { return sceneName(Scenes::LoadingScene1); }

}  // namespace game
