/*
 * Claims the one live holder slot when its object is created.
 */
#include "game/store/CutScene1.h"

#include "engine/core/Engine.h"
#include "game/common/FirstInstance.h"

namespace game {

void CutScene1::onCreate() { keepFirstInstance(instance, *this); }

}  // namespace game
