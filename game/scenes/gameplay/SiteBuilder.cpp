#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildSite(SceneIndex& index) {}

}  // namespace game::gameplay
