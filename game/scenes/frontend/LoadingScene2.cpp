// The scene the pause menu's restart goes through: the loading screen without the gate, leading
// back into the store. Its consent copy runs only in a process where consent is still pending and
// no consent object lives yet; otherwise it removes itself.
#include "engine/core/Engine.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/frontend/FrontEndKit.h"
#include "game/scenes/frontend/FrontEndScenes.h"
#include "game/scenes/frontend/LoadingScreen.h"

namespace game {

void buildLoadingScene2() {
    SceneIndex index;
    frontend::startupChain(index);
    LoadingMenu& menu = frontend::loadingScreen(index, {Scenes::GamePlay, false});
    menu.gdrp = index.find("ConsentObject");
}

}  // namespace game
