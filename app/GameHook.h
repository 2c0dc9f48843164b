#pragma once
// Where the host hands over to the game: the game's scenes are registered here, and the game names
// the scene to start in. Kept in one file so the rest of the host needs no game headers.
#include <span>

#include "engine/ui/UiDrawList.h"

namespace host {

// Registers every scene of the game (and configures the engine for it).
void registerGameScenes();
// The scene the game starts in, or nullptr when the game names none.
const char* gameFirstScene();
// The name of the game's folder under the user's data directory.
const char* gameDataFolder();

// What the game's view shows this frame, for the aim point and the keys line; `shownUi` is the
// frame's collectUiDrawList().
struct GameView {
    bool firstPerson = false;  // the player's own view, with no full-screen panel over it
    bool onTarget = false;     // the view ray rests on something the player can act on
    bool newGame = false;      // the store is not bought yet
};
GameView gameView(std::span<const eng::UiDrawItem> shownUi);

}  // namespace host
