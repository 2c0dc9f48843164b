// The pause menu: the pause button in the HUD's top right corner (on PlayerCanvas, so it goes with
// the player's controls), and the pause overlay with its panel on a canvas of its own above the hub,
// below the advert notice.
#include "engine/ui/Button.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/store/Pausebtn.h"

namespace game::gameplay {

namespace {

namespace theme = ui::theme;

eng::Ref<eng::Button> buttonRef(eng::GameObject& o) { return eng::Ref<eng::Button>(o.getComponent<eng::Button>()); }

}  // namespace

void buildPauseMenu(SceneIndex& index) {
    using namespace ui;
    eng::GameObject* playerCanvas = index.find("PlayerCanvas");
    eng::GameObject& hudParent = playerCanvas ? *playerCanvas : canvas("PlayerCanvas", 5);
    eng::GameObject& pauseButton =
        button("Pausebtns", hudParent.transform(), at({1, 0}, {-28, 28}, {96, 84}), "II", theme::kPanel, 44);
    index.add(pauseButton);

    // The overlay object carries the menu's behaviour and stays on; only its panel is switched.
    eng::GameObject& overlay = canvas("PauseCanvas", 50);
    eng::GameObject& panel = ui::panel("PausePanel", overlay.transform(), filling(0), theme::kOverlay, 0);
    eng::GameObject& box = ui::panel("PauseBox", panel.transform(), at({0.5f, 0.5f}, {0, 0}, {620, 640}), theme::kPanel, 28);
    label("Title", box.transform(), at({0.5f, 0}, {0, 40}, {560, 100}), "PAUSED", 72, theme::kAccent);
    eng::GameObject& resume =
        button("Resume", box.transform(), at({0.5f, 0}, {0, 190}, {460, 110}), "RESUME", theme::kButton, 48);
    eng::GameObject& restart =
        button("Restart", box.transform(), at({0.5f, 0}, {0, 330}, {460, 110}), "RESTART", theme::kButtonBlue, 48);
    eng::GameObject& home = button("Home", box.transform(), at({0.5f, 0}, {0, 470}, {460, 110}), "HOME", theme::kButtonRed, 48);
    panel.setActive(false);

    Pausebtn& menu = overlay.addComponent<Pausebtn>();
    menu.Pausebtns = buttonRef(pauseButton);
    menu.PausePanel = panel;
    menu.Resume = buttonRef(resume);
    menu.Restart = buttonRef(restart);
    menu.Home = buttonRef(home);

    index.add(overlay, "PauseMenu");
    index.add(panel);
    index.add(resume);
    index.add(restart);
    index.add(home);
}

// Everything the menu needs is its own; the player's look is found through Equip when pausing.
void wirePause(SceneIndex&) {}

}  // namespace game::gameplay
