#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildPauseMenu(SceneIndex& index) {}
void wirePause(SceneIndex& index) {}

}  // namespace game::gameplay
