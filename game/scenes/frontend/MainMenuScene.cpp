// The main menu: the cash badge, the game's title and a column of buttons (Play, Settings, Rate,
// Privacy, Share, Quit), with the quit confirmation and the privacy panel as hidden dialogs. The
// settings panel is the audio object's; a copy of the audio object keeps the scene playable on its
// own and removes itself when the one from the loading screen lives.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/ShareButton.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/frontend/FrontEndKit.h"
#include "game/scenes/frontend/FrontEndScenes.h"
#include "game/services/FirebaseEvents.h"

namespace game {

namespace {

using namespace ui;

eng::Ref<eng::Button> buttonRef(eng::GameObject& o) { return eng::Ref<eng::Button>(o.getComponent<eng::Button>()); }

}  // namespace

void buildMainMenuScene() {
    SceneIndex index;
    buildAudioObject(index);

    eng::GameObject& root = frontend::backdrop("MainMenu");
    eng::Transform& canvas = root.transform();
    eng::GameObject& menuObject = eng::createObject("MainMenu", &canvas);
    MainMenu& menu = menuObject.addComponent<MainMenu>();
    menu.coins = frontend::cashBadge(canvas);
    menu.nextScene = Scenes::LevelSelection;

    // The column of menu buttons under the title.
    eng::GameObject& column = group("MenuColumn", canvas, at({0.5f, 0}, {0, 420}, {620, 600}));
    eng::GameObject& play = button("PlayButton", column.transform(), at({0.5f, 0}, {0, 0}, {620, 130}), "PLAY",
                                   theme::kButton, 64);
    eng::GameObject& settings = button("SettingsButton", column.transform(), at({0.5f, 0}, {-160, 160}, {300, 96}),
                                       "SETTINGS", theme::kButtonBlue, 38);
    eng::GameObject& rate = button("RateButton", column.transform(), at({0.5f, 0}, {160, 160}, {300, 96}), "RATE US",
                                   theme::kButtonBlue, 38);
    eng::GameObject& privacy = button("PrivacyButton", column.transform(), at({0.5f, 0}, {-160, 276}, {300, 96}),
                                      "PRIVACY", theme::kButtonGrey, 38);
    eng::GameObject& share = button("ShareButton", column.transform(), at({0.5f, 0}, {160, 276}, {300, 96}),
                                    "SHARE", theme::kButtonGrey, 38);
    // Quit stands on the backdrop's floor band (the lowest 22% of the screen), apart from the play
    // buttons: anchored to the bottom, it stays on the floor when a taller window lowers the band.
    eng::GameObject& quit = button("QuitButton", canvas, at({0.5f, 1}, {0, -130}, {300, 90}), "QUIT",
                                   theme::kButtonRed, 38);
    // The analytics facade lives in an earlier scene, so the binding looks it up when pressed.
    play.getComponent<eng::Button>()->onClick.addPersistentListener([] {
        if (FirebaseEvents::instance) FirebaseEvents::instance->Play_Button();
    });

    menu.nextButton = buttonRef(play);
    menu.settingButtonOpen = buttonRef(settings);
    menu.rateBtn = buttonRef(rate);
    menu.privacyBtn = buttonRef(privacy);
    menu.quitPanelOpen = buttonRef(quit);

    eng::GameObject& dialogs = ui::canvas("MainMenuDialogs", 30);
    frontend::Dialog quitDialog = frontend::dialog("QuitPanel", dialogs.transform(), {820, 420}, "Leave the store?");
    label("Question", quitDialog.box->transform(), at({0.5f, 0}, {0, 150}, {720, 80}),
          "Do you really want to quit the game?", 40);
    eng::GameObject& yes = button("YesQuit", quitDialog.box->transform(), at({0.5f, 1}, {-170, -50}, {300, 100}),
                                  "YES", theme::kButtonRed, 44);
    eng::GameObject& no = button("NoQuit", quitDialog.box->transform(), at({0.5f, 1}, {170, -50}, {300, 100}), "NO",
                                 theme::kButton, 44);
    quitDialog.overlay->setActive(false);
    menu.quitPanel = *quitDialog.overlay;
    menu.YesQuit = buttonRef(yes);
    menu.NoQuit = buttonRef(no);

    frontend::Dialog privacyDialog =
        frontend::dialog("PrivacyPanel1", dialogs.transform(), {1000, 560}, "Privacy Policy");
    label("Body", privacyDialog.box->transform(), at({0.5f, 0}, {0, 150}, {880, 160}),
          "Read how Brindlewick keeps your progress on this device and how adverts and game statistics "
          "work.",
          38, theme::kTextLight, eng::TextAlign::Left, eng::TextVerticalAlign::Top);
    eng::GameObject& link = button("PrivacyLink", privacyDialog.box->transform(), at({0.5f, 1}, {-200, -50}, {460, 100}),
                                   "OPEN THE POLICY", theme::kButtonBlue, 38);
    eng::GameObject& close = button("ClosePrivacy", privacyDialog.box->transform(), at({0.5f, 1}, {240, -50}, {300, 100}),
                                    "CLOSE", theme::kButtonGrey, 40);
    privacyDialog.overlay->setActive(false);
    menu.privacyPanel1 = *privacyDialog.overlay;
    menu.privacylink = buttonRef(link);
    menu.closePrivacy = buttonRef(close);

    share.addComponent<ShareButton>().shareButton = buttonRef(share);
    frontend::noInternetNotice(canvas);
}

}  // namespace game
