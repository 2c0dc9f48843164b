#pragma once
// The game's check of a saved game as it is loaded: a number key holding a value the game cannot
// use as money, a count or a step (not finite, or absurdly large) and a record that does not read
// are dropped, so they read as their defaults, with a warning each; the store keeps a copy of the
// file as it was.
namespace eng {
class Preferences;
}

namespace game {

// A number key's value beyond this magnitude is damage, whatever the key counts.
inline constexpr float kMaxSavedNumber = 1e9f;

void checkSavedGame(eng::Preferences& prefs);

// Makes the process-wide store run checkSavedGame at every load; call before the first load.
void installSavedGameCheck();

}  // namespace game
