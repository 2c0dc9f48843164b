/*
 * Checks the tutorial hub by storing a step in GlobalValues, loading a scene and looking at the
 * panels, pointers and texts that the hub then shows. The step has to be stored before the load,
 * because the hub picks its resume point as it starts. Most tests use a small scene with just the
 * HUD; the last group loads the store scene, where skipping also affects the player's hands and
 * position. Hints are routines with their own timers, so many checks stand just before and just
 * after the moment one ends.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/common/GlobalValues.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/store/Tutorial.h"
#include "support/EngineTest.h"

using game::GlobalValues;
using game::Tutorial;

namespace {

constexpr const char* kWaitText = "Go to the <color=#FFB100>Circle</color> to buy Super Market";
constexpr const char* kWindowsText = "Clean the <color=#FFB100>Store</color> Windows";
// The text is compared exactly, including the tags and the spaces inside them.
constexpr const char* kRacksText = "Order <color=#FFB100> Racks </color> for the store";

// The hub with its HUD, the audio object and stand-ins for the store floor's bag and newspapers,
// built the way the store scene builds them. Frames are 0.02 s, so 50 frames make a second.
class TutorialTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is registered by name with a builder, so start() can load it repeatedly and
        // get new objects each time.
        eng::SceneManager::registerScene("HubTest", 91, [] {
            game::SceneIndex index;
            game::buildAudioObject(index);
            game::gameplay::buildHud(index);
            game::gameplay::buildLevelHud(index);
            // The bag and the newspapers must be in the index before wireHud runs, since the index
            // is all that wireHud is given to find them by.
            for (const char* name : {"garbageBag", "newsWrap"}) {
                eng::GameObject& o = eng::createObject(name);
                o.setActive(false);
                index.add(o);
            }
            game::gameplay::wireHud(index);
        });
    }

    // The frame after the load lets the hub's first-frame steps run. A failed ASSERT leaves only
    // this helper, not the calling test, so the test body would still go on.
    void start(float step) {
        GlobalValues::TutorialStart = step;
        eng::SceneManager::loadSceneImmediately("HubTest");
        frames(1);
        ASSERT_TRUE(Tutorial::instanceTut);
    }
    Tutorial& hub() { return *Tutorial::instanceTut; }
    float step() { return GlobalValues::TutorialStart; }
    // Adding 0.5 rounds to the nearest frame: 5.9 s gives 295 frames even if the float product
    // falls slightly under 295, where plain truncation would lose one.
    void seconds(float s) { frames(int(s * 50 + 0.5f)); }
    // A press that the event system does not accept fails the test here, so tests need no check of
    // their own after it.
    void press(const eng::Ref<eng::Button>& b) { EXPECT_TRUE(eng::EventSystem::current().pressButton(b)); }
    // An unset reference counts as hidden, so a negative check on its own does not prove that the
    // field is wired.
    bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
    bool shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject().activeSelf(); }
    eng::FakeAds& ads() { return eng::packages().fakeAds(); }
    int clicks() { return int(eng::audio().recording()->plays("ClickSource").size()); }
};

// From step 0 the welcome panel and the first hint start together but end apart: the welcome is
// gone after 3 s, the hint after 6 s.
TEST_F(TutorialTest, NewGameLeadsToTheGate) {
    start(0);
    EXPECT_TRUE(shown(hub().WelcomeGame));
    EXPECT_TRUE(shown(hub().storePartical));
    EXPECT_TRUE(shown(hub().storeArrow));
    EXPECT_TRUE(shown(hub().garbageBag));
    EXPECT_TRUE(shown(hub().newsWrap));
    EXPECT_TRUE(shown(hub().task));
    EXPECT_EQ(hub().Text1->text(), kWaitText);
    EXPECT_EQ(hub().Cash->text(), "2500.00 $");
    EXPECT_FALSE(shown(hub().Skip));

    seconds(3);
    EXPECT_FALSE(shown(hub().WelcomeGame));
    EXPECT_TRUE(shown(hub().task));
    seconds(3);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TutorialTest, SavedStepFiveResumesAtTheWindows) {
    start(5);
    // Step 5 is not a resume point of its own: the hub sets it back to 4 and starts the window
    // stage again.
    EXPECT_EQ(step(), 4.0f);
    EXPECT_TRUE(shown(hub().newsWrap));
    EXPECT_FALSE(shown(hub().garbageBag));
    EXPECT_TRUE(shown(hub().WindowCleanTut));
    EXPECT_TRUE(shown(hub().task));
    EXPECT_EQ(hub().Text1->text(), kWindowsText);
    EXPECT_FALSE(shown(hub().storeArrow));
    // The window hint lasts 6 s, so it is open at 5.9 s and closed at 6.1 s. The pointer to the
    // windows is not tied to it.
    seconds(5.9f);
    EXPECT_TRUE(shown(hub().task));
    seconds(0.2f);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TutorialTest, SavedStepSixRestartsTheRackHint) {
    start(6);
    EXPECT_FALSE(shown(hub().newsWrap));
    EXPECT_FALSE(shown(hub().WindowCleanTut));
    EXPECT_TRUE(shown(hub().RackOrderTut));
    EXPECT_EQ(hub().Text1->text(), kRacksText);
    seconds(6.1f);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TutorialTest, SkipButtonIsOfferedOncePerSceneFromStepTwoToFive) {
    struct Case {
        float step;
        bool offered;
    };
    // Each case loads the scene anew, because the offer is made once per scene and would otherwise
    // be used up by an earlier case.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}, Case{6, false}, Case{12, false}}) {
        start(c.step);
        EXPECT_EQ(shown(hub().Skip), c.offered) << "step " << c.step;
    }
    // Hidden by the player after the offer, it is not offered again in this scene.
    start(2);
    hub().Skip->gameObject().setActive(false);
    // Two frames give the hub's per-frame check the chance to show the button again, which it must
    // not do.
    frames(2);
    EXPECT_FALSE(shown(hub().Skip));
    // Above step 5 it is hidden every frame.
    hub().Skip->gameObject().setActive(true);
    // Changed without a reload, so it is the running hub that has to notice the new step.
    GlobalValues::TutorialStart = 6;
    frames(1);
    EXPECT_FALSE(shown(hub().Skip));
}

TEST_F(TutorialTest, SkipPanelOpensWithTheStageTextAndCancelRestoresOnlyTheButton) {
    start(4);
    // The count is taken after loading, so the one click expected below belongs to the press on
    // Skip.
    int before = clicks();
    press(hub().Skip);
    frames(1);
    EXPECT_TRUE(shown(hub().SkipPanel));
    EXPECT_FALSE(shown(hub().Skip));
    // From step 4 on the second text is used; below step 4 it is the first, as the next test
    // shows.
    EXPECT_FALSE(hub().SkipPaneltext1->gameObject().activeSelf());
    EXPECT_TRUE(hub().SkipPaneltext2->gameObject().activeSelf());
    EXPECT_EQ(clicks(), before + 1);

    press(hub().Crossbtn1);
    EXPECT_FALSE(shown(hub().SkipPanel));
    EXPECT_TRUE(shown(hub().Skip));
}

TEST_F(TutorialTest, SkipPanelBelowStepFourKeepsTheGarbageText) {
    start(2);
    press(hub().Skip);
    EXPECT_TRUE(hub().SkipPaneltext1->gameObject().activeSelf());
    EXPECT_FALSE(hub().SkipPaneltext2->gameObject().activeSelf());
}

TEST_F(TutorialTest, SkipConfirmAtTheGarbageStageGoesToTheWindows) {
    start(2);
    press(hub().Skip);
    // Called directly, without an advert, so that only the effect of the confirmed skip is tested.
    // The button's own wiring has a separate test below.
    hub().RewardWatchSkip();
    // The skip goes to the start of the next stage: 2 becomes 4, and from 4 or 5 it becomes 6.
    EXPECT_EQ(step(), 4.0f);
    EXPECT_FALSE(shown(hub().SkipPanel));
    EXPECT_FALSE(shown(hub().garbageBagParent));
    EXPECT_FALSE(shown(hub().garbagePickTut));
    EXPECT_FALSE(shown(hub().garbageThroughTut));
    EXPECT_TRUE(shown(hub().Skip));  // shown again: the window stage can still be skipped
    EXPECT_TRUE(shown(hub().WindowCleanTut));
    EXPECT_EQ(hub().Text1->text(), kWindowsText);
    // Skipping the garbage stage leaves this at 0; skipping the window stage sets it to 5.
    EXPECT_FLOAT_EQ(GlobalValues::NewspaperInBin, 0);
}

TEST_F(TutorialTest, SkipConfirmAtTheWindowStageGoesToTheRacks) {
    for (float from : {4.0f, 5.0f}) {
        start(from);
        // Without this line the second round would repeat the first, since the load has already
        // changed the step.
        GlobalValues::TutorialStart = from;  // the resume turns 5 into 4
        hub().RewardWatchSkip();
        EXPECT_EQ(step(), 6.0f) << from;
        EXPECT_FLOAT_EQ(GlobalValues::NewspaperInBin, 5);
        EXPECT_TRUE(shown(hub().WallCenter));
        EXPECT_TRUE(shown(hub().task));
        EXPECT_EQ(hub().Text1->text(), kRacksText);
        EXPECT_FALSE(shown(hub().newsWrap));
        EXPECT_TRUE(shown(hub().RackOrderTut));
        EXPECT_FALSE(shown(hub().SkipPanel));
        frames(1);
        EXPECT_FALSE(shown(hub().Skip));
        // The 4 s rack hint; the windows hint of the resume at 4 started earlier and ends later.
        seconds(4.1f);
        // Two hints overlap here, and the older one does not write its text again, so the latest
        // text stays. Only the text is checked, not whether the panel is open.
        EXPECT_EQ(hub().Text1->text(), kRacksText);
    }
}

// Steps 0, 6 and 13 lie outside both stages that can be skipped, so the step, the newspaper count
// and the bag's parent must all stay as they were.
TEST_F(TutorialTest, SkipConfirmOutsideTheStagesOnlyClosesThePanel) {
    for (float at : {0.0f, 6.0f, 13.0f}) {
        start(at);
        // Opened by hand, because the Skip button is not offered at these steps.
        hub().SkipPanel->setActive(true);
        hub().RewardWatchSkip();
        EXPECT_EQ(step(), at);
        EXPECT_FALSE(shown(hub().SkipPanel));
        EXPECT_FLOAT_EQ(GlobalValues::NewspaperInBin, 0);
        EXPECT_TRUE(shown(hub().garbageBagParent));
    }
}

TEST_F(TutorialTest, SkipConfirmButtonIsBoundInTheScene) {
    start(2);
    press(hub().Skip);
    // The button is searched by name among all objects, and a press on it must have the same
    // effect as calling RewardWatchSkip: step 2 becomes 4.
    eng::GameObject* confirm = nullptr;
    for (eng::GameObject* o : engine().allObjects())
        if (o->name() == "SkipConfirm") confirm = o;
    ASSERT_TRUE(confirm);
    press(confirm->getComponent<eng::Button>());
    EXPECT_EQ(step(), 4.0f);
}

TEST_F(TutorialTest, CompletedRewardedVideosPayFiftyEachTime) {
    // Availability and outcome are set before the press, as the fake answers with whatever it has
    // been told by then.
    ads().setAvailable(eng::AdKind::Rewarded, true);
    ads().setRewardedOutcome(true);
    start(10);
    // The second round shows that the reward is not limited to once: 2500 + 50 * 2 = 2600.
    for (int round = 1; round <= 2; ++round) {
        press(hub().WatchAd);
        EXPECT_TRUE(shown(hub().RewardPanel));
        press(hub().WatchAd50);
        EXPECT_TRUE(shown(hub().LoadingAd));
        // The loading notice stays up for about 2 s before the video is shown; the two extra
        // frames below leave time for the result to reach the cash text.
        seconds(2.1f);
        EXPECT_FALSE(shown(hub().LoadingAd));
        frames(2);
        EXPECT_FLOAT_EQ(GlobalValues::TotalCash, 2500.0f + 50 * round);
        EXPECT_EQ(hub().Cash->text(), round == 1 ? "2550.00 $" : "2600.00 $");
        EXPECT_FALSE(shown(hub().RewardPanel));
    }
    EXPECT_EQ(ads().count(eng::FakeAds::Call::ShowRewarded), 2);
    bool cashOut = false;
    for (auto& p : eng::audio().recording()->plays("EffectSource")) cashOut |= p.clip == "CashOut";
    EXPECT_TRUE(cashOut);
}

TEST_F(TutorialTest, NoVideoOrAnUnfinishedOnePaysNothing) {
    struct Case {
        bool available;
        bool watched;
    };
    // The first case has no video to show, the second shows one that is not watched to the end.
    // The count of shown videos adds up, so the case that expects 0 has to come first.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        ads().setAvailable(eng::AdKind::Rewarded, c.available);
        ads().setRewardedOutcome(c.watched);
        start(10);
        press(hub().WatchAd);
        press(hub().WatchAd50);
        seconds(2.5f);
        EXPECT_FLOAT_EQ(GlobalValues::TotalCash, 2500.0f);
        // With nothing paid, the reward panel stays open; only the loading notice closes.
        EXPECT_TRUE(shown(hub().RewardPanel));
        EXPECT_FALSE(shown(hub().LoadingAd));
        EXPECT_EQ(ads().count(eng::FakeAds::Call::ShowRewarded), c.available ? 1 : 0);
    }
}

TEST_F(TutorialTest, AdvertNoticeRunsInRealTimeWhilePaused) {
    ads().setAvailable(eng::AdKind::Rewarded, true);
    start(10);
    // With game time stopped, a notice that waited in scaled time would never end, and the video
    // would not be shown.
    eng::Time::setTimeScale(0);
    press(hub().WatchAd);
    press(hub().WatchAd50);
    seconds(1.9f);
    EXPECT_TRUE(shown(hub().LoadingAd));
    seconds(0.2f);
    EXPECT_FALSE(shown(hub().LoadingAd));
    EXPECT_EQ(ads().count(eng::FakeAds::Call::ShowRewarded), 1);
    // The time scale is static state, so it is put back for whatever runs next.
    eng::Time::setTimeScale(1);
}

TEST_F(TutorialTest, RewardPanelCloseButtonAndTheLogOnlyButton) {
    start(10);
    press(hub().WatchAd);
    press(hub().Crossbtn2);
    EXPECT_FALSE(shown(hub().RewardPanel));
    hub().SkipPanel->setActive(true);
    press(hub().WatchAdSkip);
    // This button only writes a log line: the panel stays open and no skip takes place.
    EXPECT_TRUE(log.contains("Not in Watchskip Tutorial", eng::LogLevel::Info));
    EXPECT_TRUE(shown(hub().SkipPanel));
}

// The shared timed hint: no cancel, no queue; each run hides the panel at its own end.
class TimedHintTest : public TutorialTest {
protected:
    // A static coroutine whose text is kept as a bare pointer, so callers must pass a string that
    // outlives the hint; the literals used here do.
    static eng::Routine hint(const char* text, float secondsUp) {
        co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, text, secondsUp, true);
    }
};

// The first hint runs from 0 to 4 s and the second from 1 to 7 s. At 3.9 s the panel is open, and
// at 4.1 s it is closed by the first run, although the second still has almost 3 s to go. At 7.1 s
// the second run has ended too, and nothing has reopened the panel.
TEST_F(TimedHintTest, ALaterHintReplacesTheTextAndTheFirstEndHidesThePanel) {
    start(10);
    hub().startRoutine(hint("first", 4));
    seconds(1);
    hub().startRoutine(hint("second", 6));
    EXPECT_EQ(hub().Text1->text(), "second");
    seconds(2.9f);
    EXPECT_TRUE(shown(hub().task));
    seconds(0.2f);
    EXPECT_FALSE(shown(hub().task));
    seconds(3);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TimedHintTest, AHintRestartedEveryFrameClosesAtTheFirstRunsEnd) {
    start(10);
    // Fifty starts, one per frame, take 1 s. With 2.9 s more the clock stands at 3.9 s, and the
    // very first run closes the panel at 4 s. If a restart extended the hint, it would stay open
    // for almost another second.
    for (int i = 0; i < 50; ++i) {
        hub().startRoutine(hint("again", 4));
        frames(1);
    }
    seconds(2.9f);
    EXPECT_TRUE(shown(hub().task));
    seconds(0.2f);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TimedHintTest, AHintStandsStillWhilePaused) {
    start(10);
    hub().startRoutine(hint("paused", 3));
    eng::Time::setTimeScale(0);
    // Longer than the 3 s hint, so the panel being open shows that no time was counted during the
    // pause. Afterwards the hint still runs its full length.
    seconds(5);
    EXPECT_TRUE(shown(hub().task));
    eng::Time::setTimeScale(1);
    seconds(3.1f);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(TutorialTest, AReloadedSceneRegistersItsOwnHub) {
    start(0);
    eng::Ref<Tutorial> first = Tutorial::instanceTut;
    start(0);
    // The reference turns false once its object is destroyed, so this proves that the first hub is
    // gone and not merely replaced as the instance.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Tutorial::instanceTut);
    // The old hub's hint died with it; the new one runs its own full 6 s.
    seconds(5.9f);
    EXPECT_TRUE(shown(hub().task));
}

}  // namespace

// ---- in the store scene, with the player's targeting and the counter station

#include "game/store/Equip.h"
#include "game/store/TLCounter.h"
#include "support/GamePlayTest.h"

namespace {

using game::Equip;

// Runs the hub in the store scene, where Equip and the counter station exist. This covers what the
// small scene cannot: objects in the player's hand, its buttons and its position.
class TutorialInStoreTest : public testsupport::GamePlayTest {
protected:
    void start(float step) {
        GlobalValues::TutorialStart = step;
        loadGamePlay();
        ASSERT_TRUE(Tutorial::instanceTut);
        ASSERT_TRUE(Equip::instance);
    }
    Tutorial& hub() { return *Tutorial::instanceTut; }
    Equip& equip() { return *Equip::instance; }
    eng::GameObject& player() { return *equip().SetPosPlayer; }
    void seconds(float s) { frames(int(s * 50 + 0.5f)); }
    // Puts `object` in the player's hand as a pick does.
    void carry(eng::GameObject& object, const char* tag) {
        // The tag decides what a skip does with the object: garbage and newspapers are stowed, a
        // crate stays in hand. A visible Throw button with CrateCheck false is the state of full
        // hands.
        object.setTag(tag);
        object.transform().setParent(equip().CameraTransform.get(), false);
        equip().Throwbtn->gameObject().setActive(true);
        equip().CrateCheck = false;
    }
};

TEST_F(TutorialInStoreTest, SkipPanelFreesTheHands) {
    start(3);
    // The state of full hands is set up without any object in them, so only the buttons and the
    // flag are tested.
    equip().Throwbtn->gameObject().setActive(true);
    equip().Pickbtn->gameObject().setActive(true);
    equip().CrateCheck = false;
    hub().SkipTut();
    EXPECT_FALSE(equip().Throwbtn->gameObject().activeSelf());
    EXPECT_FALSE(equip().Pickbtn->gameObject().activeSelf());
    EXPECT_FALSE(equip().Cleanbtn->gameObject().activeSelf());
    EXPECT_TRUE(equip().CrateCheck);
}

TEST_F(TutorialInStoreTest, SkipWithTheBagInHandStowsIt) {
    start(2);
    eng::GameObject& bag = eng::createObject("HeldBag");
    carry(bag, "Garbage");
    hub().RewardWatchSkip();
    EXPECT_EQ(GlobalValues::TutorialStart, 4.0f);
    EXPECT_EQ(bag.transform().parent(), &hub().garbageBagParent->transform());
    // The bag is hidden through its new parent, which the skip switches off, so the check has to
    // take the whole hierarchy into account.
    EXPECT_FALSE(bag.activeInHierarchy());
    EXPECT_FALSE(equip().Throwbtn->gameObject().activeSelf());
    EXPECT_EQ(equip().CameraTransform->childCount(), 0);
}

TEST_F(TutorialInStoreTest, SkipWithSomethingElseInHandKeepsItButHidesThrow) {
    start(4);
    eng::GameObject& crate = eng::createObject("HeldCrate");
    carry(crate, "Crates");
    hub().RewardWatchSkip();
    EXPECT_EQ(GlobalValues::TutorialStart, 6.0f);
    // A crate does not belong to the skipped stage, so it stays at the hold point, and only the
    // button for dropping it goes away.
    EXPECT_EQ(crate.transform().parent(), equip().CameraTransform.get());
    EXPECT_FALSE(equip().Throwbtn->gameObject().activeSelf());
    EXPECT_TRUE(equip().CheckNews);
}

TEST_F(TutorialInStoreTest, WindowSkipMovesThePlayerWithoutEndingItsHints) {
    start(4);
    ASSERT_TRUE(game::TLCounter::instance);
    eng::GameObject& paper = eng::createObject("HeldPaper");
    carry(paper, "News");
    // Cleared first, so that the true value expected after the skip must come from the skip.
    equip().CheckNews = false;
    // A hint of the player's own, running when the skip moves the player.
    eng::Ref<eng::GameObject> toast = hub().toast;
    toast->setActive(true);  // its caller shows the panel
    // Started on the player's own component, so the routine depends on that object staying alive
    // and active during the move.
    equip().startRoutine(equip().DealCusFirst());
    ASSERT_TRUE(toast->activeSelf());

    hub().RewardWatchSkip();
    eng::Transform& t = player().transform();
    EXPECT_NEAR(t.localPosition().x, 92.63628f, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 1.479985f, 1e-4f);
    EXPECT_NEAR(t.localPosition().z, -57.33258f, 1e-4f);
    // A yaw of -0.636 reads back as 359.364, since angles are reported between 0 and 360.
    EXPECT_NEAR(t.localEulerAngles().y, 360 - 0.636f, 1e-2f);
    EXPECT_TRUE(player().activeSelf());
    EXPECT_EQ(paper.transform().parent(), &hub().garbageBagParent->transform());
    EXPECT_TRUE(equip().CheckNews);
    EXPECT_FLOAT_EQ(GlobalValues::NewspaperInBin, 5);

    // The toast still closes at the end of its 5 s.
    seconds(5.1f);
    // If the move had ended the player's routines, the toast would have stayed open.
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(TutorialInStoreTest, AFallenPlayerIsPutBackThreeSecondsAfterTheStart) {
    // Off the paving the player stands on the lower open ground, below the height of any floor.
    struct Case {
        eng::Vec3 where;
        bool putBack;
    };
    // The height decides: at 1.0 the player counts as fallen and is put back, at 1.5 it is left
    // where it is.
    for (Case c : {Case{{60, 1.0f, -100}, true}, Case{{95, 1.5f, -55}, false}}) {
        start(10);
        player().transform().setLocalPosition(c.where);
        seconds(2.8f);
        // Set again shortly before the check at 3 s, because the player can move or settle during
        // the first 2.8 s.
        player().transform().setLocalPosition(c.where);
        seconds(0.3f);
        const eng::Vec3 p = player().transform().localPosition();
        if (c.putBack) {
            EXPECT_NEAR(p.x, 100.2f, 1e-4f);
            EXPECT_NEAR(p.z, -69.71001f, 1e-4f);
        } else {
            // The wide tolerance allows for the player settling on the ground; being put back
            // would move x from 95 to 100.2, far beyond it.
            EXPECT_NEAR(p.x, c.where.x, 0.5f);
        }
        EXPECT_FALSE(hub().WelcomeGame->activeSelf());
    }
}

}  // namespace
