#include "app/GameHook.h"

#include "game/scenes/Scenes.h"

namespace host {

void registerGameScenes() { game::registerScenes(); }

const char* gameFirstScene() { return game::firstScene(); }

}  // namespace host
