#include "game/scenes/frontend/FrontEndScenes.h"

namespace game {
void registerFrontEndScenes() {}
}  // namespace game
