#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildProducts(SceneIndex& index) {}
void buildPricePanel(SceneIndex& index) {}
void wireProducts(SceneIndex& index) {}

}  // namespace game::gameplay
