/*
 * Passes the instance handle and this object to keepFirstInstance at creation.
 */
#include "game/store/TLCounter.h"

#include "engine/core/Engine.h"
#include "game/common/FirstInstance.h"

namespace game {

void TLCounter::onCreate() { keepFirstInstance(instance, *this); }

}  // namespace game
