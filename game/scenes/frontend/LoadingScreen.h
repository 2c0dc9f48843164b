#pragma once
// The loading screen both loading scenes show: the backdrop, the loading bar with its percentage
// and, where asked, the privacy-policy gate (hidden; the screen shows it on the first run).
#include "game/frontend/LoadingMenu.h"

namespace game {

class SceneIndex;

namespace frontend {

struct LoadingScreenSetup {
    Scenes nextScene = Scenes::MainMenu;
    bool privacyGate = true;
    float speed = 0.5f;  // the bar fills in 2 s of game time
};

// Builds the screen's objects and its LoadingMenu ("LoadingScreen"); the caller sets gdrp and
// adConfigObject. Registers "LoadingScreen", "LoadingBar", "PercentText" and, with the gate,
// "PrivacyPanel", "AcceptPrivacy", "RejectPrivacy" and "PrivacyLink".
LoadingMenu& loadingScreen(SceneIndex& index, const LoadingScreenSetup& setup);

}  // namespace frontend
}  // namespace game
