#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildPlayer(SceneIndex& index) {}
void buildActionButtons(SceneIndex& index) {}
void wirePlayer(SceneIndex& index) {}

}  // namespace game::gameplay
