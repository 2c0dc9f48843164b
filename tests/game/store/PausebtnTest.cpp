// The pause menu in the real store scene: game time, hints and delayed calls stand still while paused,
// the notice counts real time, and only the first pause in a scene is followed by an interstitial.
#include <gtest/gtest.h>

#include "engine/core/Invoke.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/packages/Packages.h"
#include "engine/ui/EventSystem.h"
#include "game/common/GlobalValues.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/Pausebtn.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"

using game::GlobalValues;
using game::Pausebtn;

namespace {

// Counts the delayed calls that reach it.
class Bell : public eng::BehaviourOf<Bell> {
public:
    int rings = 0;
    void Ring() { ++rings; }
};
// invoke() finds its method by the text "Ring", so the name has to be registered before a test
// uses it. Initialising a namespace constant does this at program start.
const bool bellRegistered = eng::registerInvokable<Bell>({{"Ring", &Bell::Ring}});

class PausebtnTest : public testsupport::GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        for (const char* name : {"LoadingScene1", "LoadingScene2"})
            if (!eng::SceneManager::hasScene(name))
                eng::SceneManager::registerScene(name, name[12] == '1' ? 0 : 1, [] {});
        GlobalValues::TutorialStart = 20;
        loadGamePlay();
        eng::GameObject& player = *game::Equip::instance->SetPosPlayer;
        // The tests read this component without a null check, so one is added if the scene's
        // player has none.
        if (!player.getComponent<eng::FirstPersonLook>()) player.addComponent<eng::FirstPersonLook>();
    }
    Pausebtn& menu() { return *Pausebtn::instance; }
    // Goes through the event system, so a press takes the same route as a player's click. The
    // result tells whether the button took it.
    bool press(const eng::Ref<eng::Button>& b) { return eng::EventSystem::current().pressButton(b); }
    eng::FirstPersonLook& look() { return *game::Equip::instance->SetPosPlayer->getComponent<eng::FirstPersonLook>(); }
    int interstitials() { return eng::packages().fakeAds().count(eng::FakeAds::Call::ShowInterstitial); }
    bool noticeShown() { return game::Tutorial::instanceTut->LoadingAd->activeSelf(); }
};

TEST_F(PausebtnTest, EachButtonGetsItsHandlerThenTheClick) {
    for (auto* b : {&menu().Pausebtns, &menu().Resume, &menu().Restart, &menu().Home})
        EXPECT_EQ(2, (*b)->onClick.runtimeListenerCount());
}

// Both delays straddle the pause. The bell is due after 1 s of game time: 0.5 s before the pause
// and 0.55 s after it. The toast needs 5 s: it is still up at 1.05 s and gone at 5.05 s.
TEST_F(PausebtnTest, PausingFreezesGameTimeHintsAndDelayedCallsUntilResumed) {
    eng::GameObject& holder = eng::createObject("BellHolder");
    Bell& bell = holder.addComponent<Bell>();
    bell.invoke("Ring", 1.0f);
    auto& laptop = *game::GameManager::instance;
    auto& toast = *game::Tutorial::instanceTut->toast;
    toast.setActive(true);
    laptop.startRoutine(laptop.EmptyCart());  // a 5 s hint
    engine().runSeconds(0.5f);

    ASSERT_TRUE(press(menu().Pausebtns));
    EXPECT_EQ(0, eng::Time::timeScale());
    EXPECT_FALSE(look().enabled());
    EXPECT_TRUE(menu().PausePanel->activeSelf());
    EXPECT_TRUE(noticeShown());
    const double gameTime = eng::Time::time();

    // Six real seconds exceed the bell's 1 s, the toast's 5 s and the notice's 2 s, so anything
    // counting real time would have ended by now. Only the notice does.
    engine().runSeconds(6);
    EXPECT_EQ(gameTime, eng::Time::time());
    EXPECT_EQ(0, bell.rings);
    EXPECT_TRUE(toast.activeSelf());
    // Frame steps go on: the level gate still forces the catalogue locks.
    laptop.LockedPro[10]->setActive(false);
    frames(1);
    EXPECT_TRUE(laptop.LockedPro[10]->activeSelf());
    // The notice counted real time.
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(1, interstitials());

    ASSERT_TRUE(press(menu().Resume));
    EXPECT_EQ(1, eng::Time::timeScale());
    EXPECT_TRUE(look().enabled());
    EXPECT_FALSE(menu().PausePanel->activeSelf());
    engine().runSeconds(0.55f);
    EXPECT_EQ(1, bell.rings);
    EXPECT_TRUE(toast.activeSelf());
    engine().runSeconds(4.0f);
    EXPECT_FALSE(toast.activeSelf());
}

// The notice runs on both pauses, but sesion is set by the first one and holds back the second
// interstitial. The flag belongs to the menu object, so a scene load starts it at false again.
TEST_F(PausebtnTest, OnlyTheFirstPauseInASceneIsFollowedByAnInterstitial) {
    for (int k = 0; k < 2; ++k) {
        press(menu().Pausebtns);
        engine().runSeconds(2.05f);
        EXPECT_FALSE(noticeShown());
        press(menu().Resume);
    }
    EXPECT_EQ(1, interstitials());
    EXPECT_TRUE(menu().sesion);
    // Loading the scene again allows one more.
    reloadGamePlay();
    EXPECT_FALSE(menu().sesion);
    press(menu().Pausebtns);
    engine().runSeconds(2.05f);
    EXPECT_EQ(2, interstitials());
}

// The first notice runs from 0 to 2 s and the second from 1 to 3 s. Resuming at 1 s cancels
// neither.
TEST_F(PausebtnTest, TwoPausesWithinTheNoticeRunTwoNoticesAndOneInterstitial) {
    press(menu().Pausebtns);
    engine().runSeconds(1);
    press(menu().Resume);  // the notice stays up over the running game
    EXPECT_TRUE(noticeShown());
    press(menu().Pausebtns);
    engine().runSeconds(1.05f);
    EXPECT_FALSE(noticeShown());  // the first run's end
    EXPECT_EQ(1, interstitials());
    // Shown again by hand at about 2.05 s, because the first run has already hidden it; otherwise
    // the second run's end at about 3 s could not be seen.
    game::Tutorial::instanceTut->LoadingAd->setActive(true);
    engine().runSeconds(1);
    EXPECT_FALSE(noticeShown());  // the second run's end hides it again
    EXPECT_EQ(1, interstitials());
}

TEST_F(PausebtnTest, RestartAndHomeLeaveTheSceneBeforeTheNoticeEnds) {
    struct Case {
        bool restart;
        const char* scene;
    };
    for (const Case c : {Case{true, "LoadingScene2"}, Case{false, "LoadingScene1"}}) {
        // The first case ends in a loading scene where the menu no longer exists, so the second
        // case needs the store loaded again.
        if (!Pausebtn::instance) loadGamePlay();
        press(menu().Pausebtns);
        GlobalValues::CustomerCount = 2;
        engine().runSeconds(0.5f);
        // Taken before the press, because the scene changes only in the next frame; until then the
        // panel can still be checked through it.
        Pausebtn& m = menu();
        ASSERT_TRUE(press(c.restart ? m.Restart : m.Home));
        EXPECT_EQ(1, eng::Time::timeScale()) << c.scene;
        EXPECT_EQ(0, GlobalValues::CustomerCount) << c.scene;
        EXPECT_FALSE(m.PausePanel->activeSelf()) << c.scene;
        frames(1);
        EXPECT_EQ(c.scene, eng::SceneManager::activeSceneName());
        EXPECT_FALSE(Pausebtn::instance);
        // With the 0.5 s before the press this passes the 2 s notice, so a notice that survived
        // the scene change would have asked for its interstitial.
        engine().runSeconds(2.5f);
        EXPECT_EQ(0, interstitials()) << c.scene;
    }
}

// The newcomer removes itself together with the object that holds it, and the registered instance
// stays the first one.
TEST_F(PausebtnTest, ASecondPauseMenuRemovesItsWholeObject) {
    Pausebtn* first = Pausebtn::instance.get();
    eng::GameObject& second = eng::createObject("SecondPause");
    second.addComponent<Pausebtn>();
    frames(1);
    EXPECT_EQ(first, Pausebtn::instance.get());
    EXPECT_EQ(nullptr, eng::findObject("SecondPause"));
}

}  // namespace
