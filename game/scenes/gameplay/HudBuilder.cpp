#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildHud(SceneIndex& index) {}
void wireHud(SceneIndex& index) {}

}  // namespace game::gameplay
