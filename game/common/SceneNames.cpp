/*
 * Turns a scene value into the string that names it; a value outside the enumeration falls past
 * the switch to "".
 */
#include "game/common/SceneNames.h"

namespace game {

const char* sceneName(Scenes scene) {
    switch (scene) {
        case Scenes::LoadingScene1: return "LoadingScene1";
        case Scenes::LoadingScene2: return "LoadingScene2";
        case Scenes::LevelSelection: return "LevelSelection";
        case Scenes::GamePlay: return "GamePlay";
        case Scenes::MainMenu: return "MainMenu";
    }
    return "";
}

}  // namespace game
