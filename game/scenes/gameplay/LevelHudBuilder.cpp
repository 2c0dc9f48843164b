// The level HUD: level badge, progress slider with points and goal, the level task line, and the
// level-up panel.
//
// The HUD itself sits on PlayerCanvas, top left. The level system's behaviour and the level-up panel
// sit on HubCanvas instead: PlayerCanvas is switched off while the player stands at the counter,
// which is exactly when the third customer ends the tutorial and the level-up shows.
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/store/LevelSystem.h"

namespace game::gameplay {

void buildLevelHud(SceneIndex& index) {
    using namespace ui;
    eng::GameObject* playerCanvas = index.find("PlayerCanvas");
    eng::GameObject* hubCanvas = index.find("HubCanvas");
    if (!playerCanvas || !hubCanvas) return;

    eng::GameObject& hud = group("LevelPanel", playerCanvas->transform(), at({0, 0}, {28, 28}, {560, 220}));
    eng::GameObject& badge = panel("LevelBadge", hud.transform(), at({0, 0}, {0, 0}, {104, 104}), theme::kAccent, 52);
    label("LevelCaption", badge.transform(), at({0.5f, 0}, {0, 8}, {100, 26}), "LEVEL", 22, theme::kTextDark);
    eng::GameObject& levelText =
        label("LevelText", badge.transform(), at({0.5f, 0}, {0, 32}, {100, 64}), "0", 54, theme::kTextDark);

    panel("SliderBack", hud.transform(), at({0, 0}, {118, 14}, {420, 80}), theme::kPanel, 16);
    eng::GameObject& slider = ui::slider("LevelSlider", hud.transform(), at({0, 0}, {132, 24}, {392, 26}), 0, 100, 0);
    slider.getComponent<eng::Slider>()->backgroundColor = eng::Color::rgb(0x546E7A);
    eng::GameObject& points = label("PointText", hud.transform(), at({0, 0}, {132, 54}, {190, 34}), "0", 28,
                                    theme::kTextLight, eng::TextAlign::Left);
    eng::GameObject& goal = label("TotalPointText", hud.transform(), at({0, 0}, {334, 54}, {190, 34}), "100", 28,
                                  theme::kTextLight, eng::TextAlign::Right);

    eng::GameObject& taskPanel = panel("TaskPanel", hud.transform(), at({0, 0}, {0, 118}, {540, 86}), theme::kPanel, 16);
    eng::GameObject& task1 = label("Task1", taskPanel.transform(), filling(10),
                                   "Deal atleast <color=#FFB100> 3 Customers.</color>", 32);
    taskPanel.setActive(false);

    // One line just below the screen's middle, where the aim point is: clear of the welcome panel
    // above, which a start shows at the same time, and of the toast below (y 570..700 on the 1080
    // reference).
    eng::GameObject& levelUp = panel("LevelUpPanel", hubCanvas->transform(), at({0.5f, 0.5f}, {0, 95}, {560, 130}),
                                     theme::kPanel, 28);
    label("Title", levelUp.transform(), at({0, 0.5f}, {36, 0}, {360, 90}), "LEVEL UP!", 64, theme::kAccent,
          eng::TextAlign::Left);
    eng::GameObject& levelNo = label("LevelNo", levelUp.transform(), at({1, 0.5f}, {-36, 0}, {130, 120}), "1", 100,
                                     theme::kTextLight, eng::TextAlign::Right);
    levelUp.setActive(false);

    eng::GameObject& host = eng::createObject("LevelSystem", &hubCanvas->transform());
    LevelSystem& levels = host.addComponent<LevelSystem>();
    levels.LevelSlider = slider.getComponent<eng::Slider>();
    levels.TaskPanel = taskPanel;
    levels.LevelPanel = hud;
    levels.LevelText = levelText.getComponent<eng::Text>();
    levels.PointText = points.getComponent<eng::Text>();
    levels.Task1 = task1.getComponent<eng::Text>();
    levels.TotalPointText = goal.getComponent<eng::Text>();
    levels.LevelUpPanel = levelUp;
    levels.LevelNo = levelNo.getComponent<eng::Text>();

    index.add(host);
    index.add(hud);
    index.add(taskPanel);
    index.add(levelUp);
}

}  // namespace game::gameplay
