#include "game/scenes/SceneIndex.h"
#include "game/scenes/gameplay/GamePlayScene.h"

namespace game::gameplay {

void buildCustomers(SceneIndex& index) {}
void wireCustomers(SceneIndex& index) {}

}  // namespace game::gameplay
