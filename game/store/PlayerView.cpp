#include "game/store/PlayerView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiDrawList.h"
#include "game/store/Pausebtn.h"
#include "game/store/Equip.h"
#include "game/common/GlobalValues.h"

namespace game {

namespace {

bool pauseMenuOpen() {
    Pausebtn* menu = Pausebtn::instance.get();
    return menu && menu->PausePanel && menu->PausePanel->activeInHierarchy();
}

// A full-screen panel (laptop, price panel, settings, pause): one that takes clicks, lies over the
// screen's centre, where the view ray starts, and spans at least half the screen each way. Cards and
// notices smaller than that leave the aim point on.
bool fullScreenPanelShown(std::span<const eng::UiDrawItem> shownUi) {
    const eng::Vec2 canvas = eng::Canvas::canvasSize();
    const eng::Vec2 centre = canvas * 0.5f;
    for (const eng::UiDrawItem& item : shownUi) {
        const bool takesClicks = (item.panel && item.panel->raycastTarget) || item.button;
        if (takesClicks && item.rect.contains(centre) && item.rect.width >= canvas.x * 0.5f &&
            item.rect.height >= canvas.y * 0.5f)
            return true;
    }
    return false;
}

}  // namespace

PlayerView playerView(std::span<const eng::UiDrawItem> shownUi) {
    PlayerView view;
    view.newGame = GlobalValues::IsBuyStore == 0;
    const Equip* equip = Equip::instance.get();
    if (!equip || !equip->gameObject().activeInHierarchy() || !equip->Camera) return view;
    const eng::Camera* camera = equip->Camera.get();
    // At the counter and in the cut-scene the player's camera is switched off for another.
    if (equip->CounterCheck || eng::Camera::current() != camera) return view;
    if (pauseMenuOpen() || fullScreenPanelShown(shownUi)) return view;
    view.firstPerson = true;
    view.onTarget = equip->aimsAtTarget();
    return view;
}

}  // namespace game
