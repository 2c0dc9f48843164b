// Level selection: the cash badge, a row of level cards (only the card named "0" is playable; the
// others are shown locked), a highlight frame on the chosen card, Back and Next.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/frontend/LevelSelection.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/frontend/FrontEndKit.h"
#include "game/scenes/frontend/FrontEndScenes.h"

namespace game {

namespace {

using namespace ui;

// These three set the row's geometry: cards start every 340 px, so the fifth begins at 1360 and
// ends at 1660, exactly the row width computed below.
constexpr int kLevels = 5;
constexpr float kCard = 300;
constexpr float kGap = 40;

eng::Ref<eng::Button> buttonRef(eng::GameObject& o) { return eng::Ref<eng::Button>(o.getComponent<eng::Button>()); }

// A thin bar of the highlight frame; it lets presses through to the card.
void frameBar(eng::Transform& frame, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 size) {
    // The pivot is the midpoint of the anchors, so a bar on an edge grows inwards: the top bar
    // gets pivot (0.5, 0) and hangs down from the frame's top. A zero in size means the full
    // length of that side.
    eng::UiRect r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
    r.size = size;
    eng::GameObject& bar = panel("Edge", frame, r, theme::kAccent, 6);
    bar.getComponent<eng::Panel>()->raycastTarget = false;
}

}  // namespace

void buildLevelSelectionScene() {
    SceneIndex index;
    buildAudioObject(index);

    eng::GameObject& root = frontend::backdrop("LevelSelection", false);
    eng::Transform& canvas = root.transform();
    eng::GameObject& screen = eng::createObject("LevelSelection", &canvas);
    LevelSelection& levels = screen.addComponent<LevelSelection>();
    levels.coins = frontend::cashBadge(canvas);
    label("Title", canvas, at({0.5f, 0}, {0, 200}, {1200, 120}), "SELECT LEVEL", 96, theme::kAccent);

    const float rowWidth = kLevels * kCard + (kLevels - 1) * kGap;
    eng::GameObject& content = group("Content", canvas, at({0.5f, 0.5f}, {0, 20}, {rowWidth, kCard}));
    for (int i = 0; i < kLevels; ++i) {
        // Object names count from 0 and the printed numbers from 1, so the playable card is named
        // "0" and shows 1. The flag changes only colour and caption here.
        const bool open = i == 0;
        eng::GameObject& card = button(std::to_string(i), content.transform(),
                                       at({0, 0}, {i * (kCard + kGap), 0}, {kCard, kCard}), "",
                                       open ? theme::kButton : frontend::look::kLocked);
        label("Number", card.transform(), at({0.5f, 0}, {0, 40}, {260, 130}), std::to_string(i + 1), 120);
        label("Caption", card.transform(), at({0.5f, 1}, {0, -30}, {280, 90}), open ? "OPEN STORE" : "LOCKED", 36,
              open ? theme::kTextLight : eng::Color::rgb(0xB0BEC5));
    }

    // The frame sits a little outside the card it marks.
    eng::GameObject& frame = group("HighLight", canvas, filling(-14));
    // The frame fills its parent plus 14 px a side, so under a 300 px card it measures 328 px. The
    // 12 px bars lie inside that, which leaves 2 px between bar and card.
    frameBar(frame.transform(), {0, 0}, {1, 0}, {0, 12});
    frameBar(frame.transform(), {0, 1}, {1, 1}, {0, 12});
    frameBar(frame.transform(), {0, 0}, {0, 1}, {12, 0});
    frameBar(frame.transform(), {1, 0}, {1, 1}, {12, 0});

    // Back and Next share some height with the no-internet banner, so only width keeps them apart:
    // on a 1920 px wide canvas Back ends at 420, the banner covers 470 to 1450 and Next starts at
    // 1500.
    eng::GameObject& back = button("BackButton", canvas, at({0, 1}, {80, -120}, {340, 110}), "BACK",
                                   theme::kButtonGrey, 48);
    eng::GameObject& next = button("NextButton", canvas, at({1, 1}, {-80, -120}, {340, 110}), "NEXT",
                                   theme::kButton, 48);

    // Both fields get the row itself, whose direct children are the cards; an extra layer between
    // them would change what LevelSelection finds there.
    levels.content = content.transform();
    levels.currentSelectedLevelParent = content.transform();
    levels.highLight = frame.transform();
    levels.nextScene = Scenes::GamePlay;
    levels.backScene = Scenes::MainMenu;
    levels.nextButton = buttonRef(next);
    levels.backButton = buttonRef(back);
    frontend::noInternetNotice(canvas);
}

}  // namespace game
