#pragma once
// What the player's own view shows, for the host's aim point and keys line. Decided here, where the
// game's cameras and panels are known, so that the host only draws.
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

PlayerView playerView();

}  // namespace game
