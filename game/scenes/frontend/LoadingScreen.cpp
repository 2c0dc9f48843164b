/*
 * Assembles the loading screen on a fresh backdrop and connects its parts to one LoadingMenu,
 * which receives the slider, the percent text, the next scene and the speed. The privacy gate is
 * built only when the setup asks for it; otherwise its panel and button fields are left as
 * LoadingMenu made them. The menu is returned so the calling scene can add the start-up objects,
 * which this code does not know.
 */
#include "game/scenes/frontend/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/frontend/ProgressBar.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/frontend/FrontEndKit.h"

namespace game::frontend {

using namespace ui;

namespace {

eng::Ref<eng::Button> buttonRef(eng::GameObject& o) { return eng::Ref<eng::Button>(o.getComponent<eng::Button>()); }

constexpr const char* kPolicyText =
    "Welcome to Brindlewick!\n\n"
    "Before you open your store, please read and accept our privacy policy. It explains which data "
    "the game keeps (your progress, on this device) and how adverts and game statistics work.\n\n"
    "Accept to start playing, or reject to leave the game.";

}  // namespace

LoadingMenu& loadingScreen(SceneIndex& index, const LoadingScreenSetup& setup) {
    eng::GameObject& root = backdrop("Loading");
    // The screen must stay a direct child of the canvas: the first loading scene takes this
    // object's parent as the canvas for its no-internet notice.
    eng::GameObject& screen = eng::createObject("LoadingScreen", &root.transform());
    LoadingMenu& menu = screen.addComponent<LoadingMenu>();

    // Title, line, bar and percent all above the backdrop's floor band (from y 842).
    label("LoadingText", root.transform(), at({0.5f, 0}, {0, 590}, {900, 70}), "Loading your store...", 50);
    // The track covers y 680 to 744 and the percent text 756 to 826, which just clears the floor
    // at 842 on a 1080 px high canvas. The margin of 12 leaves a bar 40 px high, so a corner
    // radius of 20 rounds its ends fully.
    eng::GameObject& track = panel("BarFrame", root.transform(), at({0.5f, 0}, {0, 680}, {1120, 64}), theme::kPanel, 32);
    eng::GameObject& bar = slider("LoadingBar", track.transform(), filling(12), 0, 1, 0);
    eng::Slider& fill = *bar.getComponent<eng::Slider>();
    fill.cornerRadius = 20;  // the track's own rounding, inside its margin
    fill.backgroundColor = look::kBackdropLow;
    bar.addComponent<ProgressBar>();
    eng::GameObject& percent = label("PercentText", root.transform(), at({0.5f, 0}, {0, 756}, {400, 70}), "0%", 52,
                                     theme::kAccent);
    label("Tip", root.transform(), at({0.5f, 1}, {0, -60}, {1500, 60}),
          "Tip: set your shelf prices above the crate cost to earn a profit.", 36, look::kAwningWhite);

    menu.progressBar = bar.getComponent<eng::Slider>();
    menu.progressText = percent.getComponent<eng::Text>();
    menu.nextScene = setup.nextScene;
    menu.speed = setup.speed;
    index.add(screen);
    index.add(bar);
    index.add(percent);

    if (setup.privacyGate) {
        // Above everything else of the screen; the screen shows it while the policy is not accepted.
        eng::GameObject& gateCanvas = canvas("PrivacyCanvas", 40);
        Dialog gate = dialog("PrivacyPanel", gateCanvas.transform(), {1180, 780}, "Privacy Policy");
        // In the 780 px high box the body ends at y 480, the link covers 506 to 590 and the two
        // answers 630 to 730. A longer policy text has only 26 px to spare before it reaches the
        // link.
        label("Body", gate.box->transform(), at({0.5f, 0}, {0, 150}, {1040, 330}), kPolicyText, 38, theme::kTextLight,
              eng::TextAlign::Left, eng::TextVerticalAlign::Top);
        eng::GameObject& link = button("PrivacyLink", gate.box->transform(), at({0.5f, 1}, {0, -190}, {640, 84}),
                                       "READ THE PRIVACY POLICY", theme::kButtonBlue, 36);
        eng::GameObject& reject =
            button("RejectPrivacy", gate.box->transform(), at({0.5f, 1}, {-220, -50}, {380, 100}), "REJECT",
                   theme::kButtonRed, 44);
        eng::GameObject& accept =
            button("AcceptPrivacy", gate.box->transform(), at({0.5f, 1}, {220, -50}, {380, 100}), "ACCEPT",
                   theme::kButton, 44);
        // Hidden only once its children exist; the box and all three buttons go with the overlay,
        // and LoadingMenu needs just this one object to show them again.
        gate.overlay->setActive(false);
        menu.privcyPanel = *gate.overlay;
        menu.acceptPrivacyBtn = buttonRef(accept);
        menu.rejectPrivacyBtn = buttonRef(reject);
        menu.linkbtn2 = buttonRef(link);
        index.add(*gate.overlay);
        index.add(accept);
        index.add(reject);
        index.add(link);
    }
    return menu;
}

}  // namespace game::frontend
