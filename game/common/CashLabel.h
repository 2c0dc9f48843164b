#pragma once
// The cash label: every screen that shows the player's cash writes it the same way.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// Sets `label` (when there is one) to the money text of the player's total cash.
void showCash(const eng::Ref<eng::Text>& label);

}  // namespace game
