/*
 * Forwards the host's calls to the game and copies flags of its player view into GameView.
 */
#include "app/GameHook.h"

#include "game/common/ProgramIdentity.h"
#include "game/scenes/Scenes.h"
#include "game/store/PlayerView.h"

namespace host {

void registerGameScenes() { game::registerScenes(); }

const char* gameFirstScene() { return game::firstScene(); }

const char* gameDataFolder() { return game::identity::kDataFolder; }

GameView gameView(std::span<const eng::UiDrawItem> shownUi) {
    const game::PlayerView v = game::playerView(shownUi);
    // Filled by position, so the order must match GameView's fields.
    return {v.firstPerson, v.onTarget, v.newGame};
}

}  // namespace host
