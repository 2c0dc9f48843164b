#pragma once
// What the player's own view shows, for the host's aim point and keys line. Decided here, where the
// game's cameras and panels are known, so that the host only draws.
#include <span>

#include "engine/ui/UiDrawList.h"

namespace game {

struct PlayerView {
    // The player's first-person camera is the one drawn and no full-screen panel covers it: not at
    // the counter station, not during the delivery cut-scene, not with the pause menu, laptop, price
    // or settings panel open.
    bool firstPerson = false;
    // The view ray rests on something the player can act on (see Equip::Shoot).
    bool onTarget = false;
    // The store has not been bought yet: a new game.
    bool newGame = false;
};

// `shownUi` is this frame's collectUiDrawList(), which the host draws from too.
PlayerView playerView(std::span<const eng::UiDrawItem> shownUi);

}  // namespace game
