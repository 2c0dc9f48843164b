#pragma once
// Builders make a prefab's children in the order of the named layout its behaviour reads them by
// (SetPrice::Panel, PlaceProduct::Display, ...). Called before making child `slot` of `parent`, it
// logs an error when the builder has drifted from that layout, so the drift shows at scene build
// rather than as a behaviour acting on the wrong child.
#include "engine/core/Transform.h"

namespace game {

void nextChildIs(const eng::Transform& parent, int slot);

}  // namespace game
