// The main menu and level selection: cash labels, navigation, panels, links, the highlight and the
// borrowed settings close button.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/platform/Application.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/frontend/LevelSelection.h"
#include "game/frontend/MainMenu.h"
#include "tests/game/frontend/FrontEndTest.h"

using game::GlobalValues;

namespace {

// Tests load a scene, press buttons by object name and read the result from the scene's objects or
// the recorded sounds. The helpers look their object up on each call, so they still give the right
// one after a load has replaced the scene.
class MainMenuTest : public testsupport::FrontEndTest {
protected:
    game::MainMenu& menu() { return *game::MainMenu::instance; }
    game::LevelSelection& levels() { return the<game::LevelSelection>("LevelSelection"); }
    // A running total of the click sounds recorded so far, so a test takes it before a press and
    // expects exactly one more afterwards.
    size_t clicks() { return eng::audio().recording()->plays("ClickSource").size(); }
    // Presses and runs two frames: a scene load or a sound takes effect at the end of the first,
    // and a new scene's first-frame steps (which bind its buttons) run in the second.
    void pressAndTick(std::string_view name) {
        // A failed ASSERT leaves only this helper, not the calling test, so the button's name is
        // added to the message to show which press was refused.
        ASSERT_TRUE(press(name)) << name;
        frames(2);
    }
};

TEST_F(MainMenuTest, CashLabelsShowTheStoredCashAsMoney) {
    // The row with set false must come first: it needs TotalCash untouched, and later rows leave
    // their value behind. Its stored 0 is not used. 1.125 is exact in binary, so it is a true tie
    // at two decimals and pins rounding away from zero, to 1.13.
    struct Case {
        float stored;
        bool set;
        const char* text;
    } cases[] = {{0, false, "2500.00 $"}, {12.5f, true, "12.50 $"}, {1.125f, true, "1.13 $"}, {-3, true, "-3.00 $"}};
    for (const Case& c : cases)
        for (const char* scene : {"MainMenu", "LevelSelection"}) {
            SCOPED_TRACE(std::string(scene) + " " + c.text);
            if (c.set) GlobalValues::TotalCash = c.stored;
            load(scene);
            EXPECT_EQ(c.text, the<eng::Text>("coins").text());
        }
}

TEST_F(MainMenuTest, MusicIsFullVolumeOnEveryVisit) {
    load("MainMenu");
    // The reference is taken before two scene loads and read after them, so the test also relies
    // on the music source outliving the menu scene.
    auto& music = *game::SoundManager::instance->musicAudioSource;
    music.setVolume(0.2f);  // as the store sets it
    load("LevelSelection");
    load("MainMenu");
    EXPECT_EQ(1.0f, music.volume());
}

// Each press starts from the scene the last one left, so the order matters: PlayButton is pressed
// again to get back to the scene that holds NextButton.
TEST_F(MainMenuTest, PlayBackAndNextLoadTheirScenesAtOnce) {
    load("MainMenu");
    pressAndTick("PlayButton");
    EXPECT_EQ("LevelSelection", activeScene());
    pressAndTick("BackButton");
    EXPECT_EQ("MainMenu", activeScene());
    pressAndTick("PlayButton");
    pressAndTick("NextButton");
    EXPECT_EQ("GamePlay", activeScene());
}

TEST_F(MainMenuTest, PanelsOpenAndCloseWithOneClickEach) {
    load("MainMenu");
    struct Step {
        const char* button;
        const char* panel;
        bool shown;
    } steps[] = {{"QuitButton", "QuitPanel", true},       {"NoQuit", "QuitPanel", false},
                 {"SettingsButton", "SettingPanel", true}, {"SettingClose", "SettingPanel", false},
                 {"PrivacyButton", "PrivacyPanel1", true}, {"ClosePrivacy", "PrivacyPanel1", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        const size_t before = clicks();
        pressAndTick(s.button);
        EXPECT_EQ(s.shown, object(s.panel).activeSelf());
        EXPECT_EQ(before + 1, clicks());
    }
    // The steps above end with the panels closed, so QuitPanel has to be opened again before its
    // YesQuit button can be pressed.
    pressAndTick("QuitButton");
    pressAndTick("YesQuit");
    EXPECT_TRUE(eng::app().quitRequested());
}

TEST_F(MainMenuTest, LinksOpenOnlyTheConfiguredHttpsPages) {
    // The space and the ampersand are there to show the escaping: they must come out as %20 and
    // %26, while the dots stay as they are.
    eng::app().setIdentifier("com.brindle wick&co");
    load("MainMenu");
    pressAndTick("RateButton");
    pressAndTick("PrivacyButton");
    pressAndTick("PrivacyLink");
    // Three presses give two pages, because PrivacyButton only opens its panel. The ASSERT guards
    // the indexing below.
    ASSERT_EQ(2u, eng::app().openedUrls().size());
    EXPECT_EQ("https://store.example.com/store/apps/details?id=com.brindle%20wick%26co", eng::app().openedUrls()[0]);
    EXPECT_EQ(eng::app().privacyPageUrl(), eng::app().openedUrls()[1]);
}

TEST_F(MainMenuTest, BorrowedCloseButtonKeepsOneListenerPairAfterManyVisits) {
    load("LoadingScene1");  // the audio object is created here and survives
    // With the load after the loop the menu is visited four times. If each visit added its pair
    // without removing the last one, the menu alone would leave 8 listeners instead of 2.
    for (int visit = 0; visit < 3; ++visit) {
        load("MainMenu");
        pressAndTick("PlayButton");
    }
    load("MainMenu");
    eng::Button& close = *game::SoundManager::instance->SettingClose->getComponent<eng::Button>();
    EXPECT_EQ(2, close.onClick.runtimeListenerCount());
    pressAndTick("SettingsButton");
    const size_t before = clicks();
    // Presses the very button whose listeners were counted, by reference. One more click sound
    // afterwards proves that the press is not handled once per visit.
    ASSERT_TRUE(eng::EventSystem::current().press(close));
    frames(1);
    EXPECT_FALSE(game::SoundManager::instance->SettingPanel->activeSelf());
    EXPECT_EQ(before + 1, clicks());
}

TEST_F(MainMenuTest, ASecondMainMenuRemovesItself) {
    load("MainMenu");
    eng::GameObject& copy = eng::createObject("MenuCopy");
    copy.addComponent<game::MainMenu>();
    // No frame has run since the component was added, so the copy must have marked itself for
    // removal while being added, leaving the first menu as the instance.
    EXPECT_TRUE(copy.isPendingDestroy());
    EXPECT_EQ(&menu().gameObject(), &object("MainMenu"));
}

TEST_F(MainMenuTest, HighlightFollowsThePressedLevelAndOnlyLevelZeroEnablesNext) {
    load("LevelSelection");
    // The highlight is moved under the button of the chosen level, so its parent's name tells
    // which level is lit. With no stored choice that is level 0.
    EXPECT_EQ("0", levels().highLight->parent()->gameObject().name());
    EXPECT_TRUE(button("NextButton")->interactable);
    // The order takes NextButton through off, still off, on and off again, and ends on level 4 so
    // that the refused press after the loop meets a disabled button.
    struct Step {
        const char* level;
        bool next;
    } steps[] = {{"3", false}, {"1", false}, {"0", true}, {"4", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        const size_t before = clicks();
        pressAndTick(s.level);
        EXPECT_EQ(s.level, levels().highLight->parent()->gameObject().name());
        // A zero local position puts the highlight on the new parent's origin, with no offset kept
        // from the button it came from.
        EXPECT_EQ(eng::Vec3(0, 0, 0), levels().highLight->localPosition());
        EXPECT_EQ(s.next, button("NextButton")->interactable);
        EXPECT_EQ(before + 1, clicks());
    }
    EXPECT_FALSE(press("NextButton"));
}

TEST_F(MainMenuTest, StoredLevelChoiceSetsTheFirstHighlight) {
    // Has to be set before the load, since the scene takes its first highlight from it while
    // starting.
    GlobalValues::CurrentSceneForLoading = 2;
    load("LevelSelection");
    EXPECT_EQ("2", levels().currentSelectedLevel->gameObject().name());
    EXPECT_TRUE(button("NextButton")->interactable);  // the scene's state, not the choice's
    GlobalValues::CurrentSceneForLoading = 9;  // no such button: nothing highlighted, no crash
    load("LevelSelection");
    EXPECT_FALSE(levels().currentSelectedLevel);
}

}  // namespace
