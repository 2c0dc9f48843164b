// The first scene: the audio object (first created here, it survives), the analytics facade, the
// start-up chain (consent, analytics and remote switch, advert manager; all off until the loading
// screen or the chain itself switches them on) and the loading screen with the privacy gate.
#include "engine/core/Engine.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/frontend/FrontEndKit.h"
#include "game/scenes/frontend/FrontEndScenes.h"
#include "game/scenes/frontend/LoadingScreen.h"

namespace game {

void buildLoadingScene1() {
    SceneIndex index;
    buildAudioObject(index);
    frontend::analyticsEvents(index);
    frontend::startupChain(index);
    LoadingMenu& menu = frontend::loadingScreen(index, {Scenes::MainMenu, true});
    menu.gdrp = index.find("ConsentObject");
    menu.adConfigObject = index.find("FirebaseConfig");
    frontend::noInternetNotice(*menu.gameObject().transform().parent());
}

}  // namespace game
