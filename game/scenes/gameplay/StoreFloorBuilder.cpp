#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildGate(SceneIndex& index) {}
void buildGarbage(SceneIndex& index) {}
void buildCounter(SceneIndex& index) {}
void wireStoreFloor(SceneIndex& index) {}

}  // namespace game::gameplay
