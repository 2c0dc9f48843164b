#pragma once
// The game's scenes, registered with the engine under the names the screens load.
#include "game/common/SceneNames.h"

namespace game {

// Configures the engine for the game (its identity, published remote values, layer names) and
// registers every scene.
void registerScenes();
// The scene the game starts in.
const char* firstScene();

}  // namespace game
