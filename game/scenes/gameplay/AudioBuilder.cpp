#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"

namespace game::gameplay {

void buildAudio(SceneIndex& index) {}

}  // namespace game::gameplay
