// The loading screens: the first-run privacy gate, the bar that waits on the two start-up flags, the
// asynchronous switch at 0.99, and what each start switches on.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Slider.h"
#include "game/common/GlobalValues.h"
#include "game/frontend/LoadingMenu.h"
#include "tests/game/frontend/FrontEndTest.h"

using game::GlobalValues;
using game::LoadingMenu;

namespace {

// Tests the loading screens by loading a scene, running frames and reading the bar, its text and
// the active scene. The saved preformOnce and GDRP_Accept values decide what a start shows, so a
// test sets them before load(). IsconsentDOne and IsOpenAdAvailable hold the bar while either is
// set, and the switch to the next scene waits for both to clear.
class LoadingMenuTest : public testsupport::FrontEndTest {
protected:
    // Looked up anew on each call, so it follows the scene now loaded; the<> throws if the object
    // has no LoadingMenu.
    LoadingMenu& menu() { return the<LoadingMenu>("LoadingScreen"); }
    float bar() { return menu().progressBar->value(); }
    std::string percent() { return menu().progressText->text(); }
    // A later run after consent was handled: nothing of the start-up chain sets a flag by itself.
    void laterRun() {
        // Call before load(): with both values at 1 neither the gate nor the consent object comes
        // up, so the tests alone drive the two flags.
        GlobalValues::preformOnce = 1;
        GlobalValues::GDRP_Accept = 1;
    }
};

TEST_F(LoadingMenuTest, FirstRunShowsTheGateAndHoldsTheBarUntilAccepted) {
    load("LoadingScene1");
    EXPECT_TRUE(object("PrivacyPanel").activeSelf());
    EXPECT_FALSE(object("ConsentObject").activeSelf());
    engine().runSeconds(1);
    // An ungated bar would be near 0.4 after this second (0.2 s wait, then 0.5 per second), so 0
    // shows that the gate holds it.
    EXPECT_EQ(0, bar());

    ASSERT_TRUE(press("AcceptPrivacy"));
    EXPECT_FALSE(object("PrivacyPanel").activeSelf());
    EXPECT_TRUE(object("ConsentObject").activeSelf());
    EXPECT_EQ(1, GlobalValues::preformOnce);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());  // the accept saved at once
    // The default packages need no consent form and hold nothing: the menu follows.
    EXPECT_TRUE(runUntilScene("MainMenu", 5));
}

TEST_F(LoadingMenuTest, RejectQuitsAndStoresNothing) {
    load("LoadingScene1");
    ASSERT_TRUE(press("RejectPrivacy"));
    EXPECT_TRUE(eng::app().quitRequested());
    // Still 0, so the next start shows the gate again.
    EXPECT_EQ(0, GlobalValues::preformOnce);
}

TEST_F(LoadingMenuTest, LinkOpensThePrivacyPageWithoutAClick) {
    load("LoadingScene1");
    EXPECT_EQ(1, button("PrivacyLink")->onClick.runtimeListenerCount());
    ASSERT_TRUE(press("PrivacyLink"));
    ASSERT_EQ(1u, eng::app().openedUrls().size());
    EXPECT_EQ(eng::app().privacyPageUrl(), eng::app().openedUrls().back());

    eng::app().setPrivacyPageUrl("http://plain.example.com/privacy");
    press("PrivacyLink");
    EXPECT_EQ(1u, eng::app().openedUrls().size());  // only https addresses are opened
}

TEST_F(LoadingMenuTest, WhatEachStartSwitchesOn) {
    // The gate needs LoadingScene1 with preformOnce 0; the consent object needs preformOnce 1 and
    // GDRP_Accept 0 in either scene; the config object needs LoadingScene1 with both at 1.
    struct Case {
        const char* scene;
        int preformOnce, gdrpAccept;
        bool gate, consentOn, configOn;
    } cases[] = {
        {"LoadingScene1", 0, 0, true, false, false},
        {"LoadingScene1", 1, 0, false, true, false},
        {"LoadingScene1", 1, 1, false, false, true},
        {"LoadingScene2", 0, 0, false, false, false},
        {"LoadingScene2", 1, 0, false, true, false},
        {"LoadingScene2", 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " preformOnce " + std::to_string(c.preformOnce) + " GDRP_Accept " +
                     std::to_string(c.gdrpAccept));
        engine().reset();  // the consent object of a case before survives scene loads
        eng::prefs().reset();
        GlobalValues::resetProcessFields();
        // Set after the resets, which would wipe them, and before load(), whose first frame acts
        // on them.
        GlobalValues::preformOnce = c.preformOnce;
        GlobalValues::GDRP_Accept = c.gdrpAccept;
        load(c.scene);
        // LoadingScene2 has no PrivacyPanel, so a null result counts as a gate that is not shown.
        eng::GameObject* gate = tryObject("PrivacyPanel");
        EXPECT_EQ(c.gate, gate && gate->activeSelf());
        EXPECT_EQ(c.consentOn, object("ConsentObject").activeSelf());
        EXPECT_EQ(c.configOn, object("FirebaseConfig").activeSelf());
    }
}

TEST_F(LoadingMenuTest, BarStandsStillForTheFirstFifthOfASecondThenFillsAtItsSpeed) {
    laterRun();
    load("LoadingScene2");
    engine().runSeconds(0.16f);
    EXPECT_EQ(0, bar());
    engine().runSeconds(1.0f);  // 0.2 s wait, then 0.5 per second
    // 1.16 s have run in all: (1.16 - 0.2) * 0.5 = 0.48, within the tolerance.
    EXPECT_NEAR(0.5f, bar(), 0.03f);
    EXPECT_EQ(eng::text::fixed0(bar() * 100) + "%", percent());
}

// The flags are static and outlive a scene, so one left set would hold the new bar at 0.
TEST_F(LoadingMenuTest, LoadingScene2ClearsFlagsThatAnEarlierSceneLeftSet) {
    laterRun();
    GlobalValues::IsconsentDOne = true;
    GlobalValues::IsOpenAdAvailable = true;
    load("LoadingScene2");
    EXPECT_FALSE(GlobalValues::IsconsentDOne);
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    EXPECT_FALSE(tryObject("PrivacyPanel"));
    engine().runSeconds(0.5f);
    EXPECT_GT(bar(), 0);
}

TEST_F(LoadingMenuTest, EitherFlagFreezesBarAndTextAndTheBarResumesWhereItStood) {
    laterRun();
    load("LoadingScene2");
    engine().runSeconds(0.6f);
    for (bool* flag : {&GlobalValues::IsconsentDOne, &GlobalValues::IsOpenAdAvailable}) {
        *flag = true;
        // One frame with the flag up comes first, so the held value is read once the bar has
        // stopped.
        frames(1);
        const float held = bar();
        const std::string text = percent();
        engine().runSeconds(2);
        EXPECT_EQ(held, bar());
        EXPECT_EQ(text, percent());
        *flag = false;
        frames(2);
        EXPECT_GT(bar(), held);
        // At 0.5 per second two frames add very little, while a bar that caught up on the 2 s hold
        // would jump to full.
        EXPECT_LT(bar(), held + 0.03f);
    }
}

TEST_F(LoadingMenuTest, SwitchStartsInTheFrameTheBarReachesPointNinetyNine) {
    laterRun();
    load("LoadingScene2");
    menu().nextScene = game::Scenes::LevelSelection;  // a light scene to load
    while (!menu().OnceDo1) frames(1);
    EXPECT_GE(bar(), 0.99f);
    EXPECT_LT(bar(), 1.0f);
    EXPECT_TRUE(runUntilScene("LevelSelection", 0.05f));  // asynchronously, a frame or two later
}

TEST_F(LoadingMenuTest, SwitchWaitsForBothFlagsAndTheBarNeverPassesFull) {
    laterRun();
    load("LoadingScene2");
    menu().nextScene = game::Scenes::LevelSelection;
    for (bool* flag : {&GlobalValues::IsconsentDOne, &GlobalValues::IsOpenAdAvailable}) *flag = true;
    // Called directly, this fills the bar even though both flags are set; 1.7 is clamped to 1, and
    // only the scene switch is left waiting.
    menu().UpdateLoadingBar(1.7f);
    EXPECT_TRUE(menu().OnceDo1);
    EXPECT_EQ(1.0f, bar());
    EXPECT_EQ("100%", percent());
    // Clearing one flag is not enough: the scene must stay for a full second until the other
    // clears too.
    GlobalValues::IsconsentDOne = false;
    engine().runSeconds(1);
    EXPECT_EQ("LoadingScene2", activeScene());
    GlobalValues::IsOpenAdAvailable = false;
    EXPECT_TRUE(runUntilScene("LevelSelection", 0.1f));
}

TEST_F(LoadingMenuTest, AdvertAttemptThatNeverEndsIsGivenUpAfterItsLimit) {
    laterRun();
    load("LoadingScene2");
    GlobalValues::IsOpenAdAvailable = true;
    // Stops one second short of the limit, where the flag must still hold the bar; the next run
    // ends one second past it.
    engine().runSeconds(float(LoadingMenu::kAdWaitLimit) - 1);
    EXPECT_EQ(0, bar());
    engine().runSeconds(2);
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    EXPECT_GT(bar(), 0);
    EXPECT_TRUE(log.contains("did not end in time", eng::LogLevel::Warning));
}

TEST_F(LoadingMenuTest, ASecondAcceptStartsASecondBarButTheLoadOnlyOnce) {
    load("LoadingScene1");
    menu().nextScene = game::Scenes::LevelSelection;
    ASSERT_TRUE(press("AcceptPrivacy"));
    // Goes straight to the handler, since the first press has already hidden the panel.
    menu().AcceptPolicy();
    ASSERT_TRUE(runUntilScene("LevelSelection", 5));
    // A second load of the same scene would build it anew.
    const eng::Ref<eng::GameObject> screen = &object("LevelSelection");
    frames(10);
    // The Ref empties when its object is destroyed, so a rebuilt scene fails here even though it
    // has an object of the same name.
    EXPECT_TRUE(screen);
}

}  // namespace
