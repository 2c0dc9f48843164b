#include "game/store/PlayerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/store/Pausebtn.h"
#include "game/store/Equip.h"
#include "game/common/GlobalValues.h"

namespace game {

namespace {

bool pauseMenuOpen() {
    Pausebtn* menu = Pausebtn::instance.get();
    return menu && menu->PausePanel && menu->PausePanel->activeInHierarchy();
}

// Every full-screen panel (laptop, price panel, settings, pause) takes the clicks at the screen's
// centre, where the view ray starts; small controls stay clear of it.
bool panelAtCentre() {
    const eng::Vec2 centre{float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f};
    return eng::EventSystem::current().isOverUi(eng::Canvas::screenToCanvas(centre));
}

}  // namespace

PlayerView playerView() {
    PlayerView view;
    view.newGame = GlobalValues::IsBuyStore == 0;
    const Equip* equip = Equip::instance.get();
    if (!equip || !equip->gameObject().activeInHierarchy() || !equip->Camera) return view;
    const eng::Camera* camera = equip->Camera.get();
    // At the counter and in the cut-scene the player's camera is switched off for another.
    if (equip->CounterCheck || eng::Camera::current() != camera) return view;
    if (pauseMenuOpen() || panelAtCentre()) return view;
    view.firstPerson = true;
    view.onTarget = equip->aimsAtTarget();
    return view;
}

}  // namespace game
