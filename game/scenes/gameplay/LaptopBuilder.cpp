#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildLaptop(SceneIndex& index) {}
void buildDelivery(SceneIndex& index) {}
void wireLaptop(SceneIndex& index) {}

}  // namespace game::gameplay
