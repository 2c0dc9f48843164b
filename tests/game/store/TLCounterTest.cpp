// The checkout-counter station (Counter, the counter pose, Leave) and the store sign (Open, Close).
#include <gtest/gtest.h>

#include "engine/anim/SequencePlayer.h"
#include "engine/core/Time.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/LevelSystem.h"
#include "game/store/TLCounter.h"
#include "StoreFloorRig.h"

using game::GlobalValues;
using game::TLCounter;

namespace {

// Adds the counter station and the two sign faces to the floor rig. buildStation must come first,
// since it calls buildRig, and both it and buildSign use the player that buildRig creates.
class TLCounterTest : public testsupport::StoreFloorRig {
protected:
    void buildStation() {
        buildRig();
        eng::GameObject& o = eng::createObject("TLCounter");
        station = &o.addComponent<TLCounter>();
        station->Timeline2 = &eng::createObject("Timeline2");
        // Starts disabled so that a test can see Counter enable it and Leave disable it again.
        station->Timeline2->addComponent<eng::SequencePlayer>().setEnabled(false);
        station->playerCanvas = &eng::createObject("PlayerCanvas");
        station->counterCamera = &hiddenObject("counterCamera");
        // This is the rig's own view camera, the one that casts the rays, so the station switches
        // the same object that look() turns.
        station->mainCamera = &equip->Camera->gameObject();
        station->cameraCopy = &hiddenObject("cameraCopy");
        station->Player = &equip->gameObject();
        station->CameraBrain = &hiddenObject("CameraBrain");

        eng::GameObject& levels = eng::createObject("LevelSystem");
        levelTasks = &hiddenObject("TaskPanel");
        levels.addComponent<game::LevelSystem>().TaskPanel = levelTasks;
        frames(1);
        // Set after the frame, so that first-frame steps cannot overwrite the start state. The
        // level task has to be visible here, or the check that Counter hides it would prove
        // nothing.
        levelTasks->setActive(true);
        station->counterCamera->setActive(false);
    }

    // Each face gets two disabled quarter-turn tweens of 0.2 s, told apart by id: one turns it
    // from 0 to 90 degrees to take it away, the other from 90 back to 0 to bring it in. C1 and O2
    // take a face away, C2 and O1 bring one in.
    void buildSign() {
        closed = &eng::createObject("CloseStore");
        opened = &hiddenObject("OpenStore");
        for (auto [face, hiddenId, shownId] : {std::tuple{closed, "C1", "C2"}, std::tuple{opened, "O2", "O1"}}) {
            face->addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {0, 90, 0}, 0.2f).withId(hiddenId))
                .setEnabled(false);
            face->addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 90, 0}, {0, 0, 0}, 0.2f).withId(shownId))
                .setEnabled(false);
        }
        equip->CloseStore = closed;
        equip->OpenStore = opened;
    }

    // A face carries two tweens, so fetching a single component could give the wrong one. A
    // missing id throws, which fails the test instead of dereferencing null.
    static eng::Tween& tween(eng::GameObject& face, std::string_view id) {
        for (eng::Tween* t : face.getComponents<eng::Tween>())
            if (t->id() == id) return *t;
        throw std::runtime_error("no tween");
    }

    eng::Vec3 playerPosition() const { return equip->gameObject().transform().localPosition(); }

    TLCounter* station = nullptr;
    eng::GameObject* levelTasks = nullptr;
    eng::GameObject* closed = nullptr;
    eng::GameObject* opened = nullptr;
};

TEST_F(TLCounterTest, ASecondStationRemovesItself) {
    buildStation();
    eng::GameObject& second = eng::createObject("Second");
    second.addComponent<TLCounter>();
    // The duplicate is gone from the scene after one frame, and the instance still names the first
    // station.
    frames(1);
    EXPECT_EQ(TLCounter::instance.get(), station);
    EXPECT_EQ(nullptr, eng::findObject("Second"));
}

// Follows one visit in order: the press, the wait for the pose, a pause in that wait, the pose
// itself and Leave. Every part depends on the state left by the one before.
TEST_F(TLCounterTest, CounterTakesThePlayerToTheCounterPoseAndLeaveBringsTheHudBack) {
    buildStation();
    GlobalValues::TutorialStart = 20;
    // Switched on by hand so that its disappearance can be put down to the press.
    hub->CounterTut->setActive(true);
    eng::GameObject& counter = target("Counter", game::layers::Counter, 0);
    // The target lies straight ahead, and the frame run by look() is what offers the button.
    look(0);
    ASSERT_TRUE(press(equip->Counterbtn));
    EXPECT_FALSE(levelTasks->activeSelf());
    EXPECT_TRUE(shown(station->CameraBrain));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 21.0f);
    EXPECT_FALSE(shown(hub->CounterTut));
    EXPECT_FALSE(shown(station->playerCanvas));
    EXPECT_FALSE(shown(station->mainCamera));
    // The copy stands in for the main camera only during the move; it is hidden again once the
    // pose is taken.
    EXPECT_TRUE(shown(station->cameraCopy));
    EXPECT_TRUE(shown(station->counterCamera));
    EXPECT_TRUE(station->Timeline2->getComponent<eng::SequencePlayer>()->enabled());
    EXPECT_FALSE(shown(equip->Counterbtn));
    EXPECT_FALSE(highlighted(counter));
    EXPECT_TRUE(equip->CounterCheck);

    // The counter cast is skipped at the counter: no second Counter press is offered.
    frames(10);
    EXPECT_FALSE(shown(equip->Counterbtn));
    EXPECT_FALSE(shown(equip->Leavebtn));

    // Pausing holds the pose back.
    eng::Time::setTimeScale(0);
    // Longer than the whole wait for the pose, so a wait in real time would have ended here.
    engine().runSeconds(3);
    EXPECT_FALSE(shown(equip->Leavebtn));
    eng::Time::setTimeScale(1);
    // Together with the ten frames of 0.02 s above this makes 2.05 s of game time; the 3 s under
    // pause add nothing.
    engine().runSeconds(1.85f);
    EXPECT_TRUE(shown(equip->Leavebtn));
    EXPECT_FALSE(shown(station->cameraCopy));
    EXPECT_TRUE(equip->gameObject().activeSelf());
    EXPECT_LT(glm::length(playerPosition() - game::layout::kCounterPosition), 1e-4f);
    // Angles read back between 0 and 360, so a yaw of -244.403 appears as 115.597.
    EXPECT_NEAR(equip->gameObject().transform().localEulerAngles().y, 360 - 244.403f, 0.01f);

    ASSERT_TRUE(press(equip->Leavebtn));
    EXPECT_FALSE(shown(station->CameraBrain));
    EXPECT_TRUE(shown(station->playerCanvas));
    EXPECT_TRUE(shown(station->mainCamera));
    EXPECT_FALSE(shown(station->cameraCopy));
    EXPECT_FALSE(shown(station->counterCamera));
    EXPECT_FALSE(station->Timeline2->getComponent<eng::SequencePlayer>()->enabled());
    EXPECT_FALSE(shown(equip->Leavebtn));
    EXPECT_FALSE(equip->CounterCheck);
    EXPECT_FALSE(levelTasks->activeSelf());  // Leave does not bring the level task back
    // Leave switches cameras and HUD but does not move the player, who remains at the counter
    // pose.
    EXPECT_LT(glm::length(playerPosition() - game::layout::kCounterPosition), 1e-4f);
    frames(1);
    EXPECT_EQ(played("btnClick"), 2);  // Counter's wired click and Leave's own
}

// The hint is started by Open and runs on the player. If taking the pose ended the player's
// routines, nothing would be left to close the panel.
TEST_F(TLCounterTest, HintsRunningOnThePlayerOutliveTheMoveToTheCounter) {
    buildStation();
    buildSign();
    GlobalValues::TutorialStart = 19;
    target("Sign", game::layers::StoreSign, -0.6f, 2.5f, "CloseStore");
    target("Counter", game::layers::Counter, 0.6f);
    // Both targets are 0.6 to the side at a distance of 2.5, and atan(0.6 / 2.5) is about 13.5
    // degrees, so each turn meets just one of them.
    look(-13.5f);
    ASSERT_TRUE(press(equip->Openbtn));
    ASSERT_EQ(taskText(), "Go to <color=#FFB100>Counter</color> & wait for Customers");
    look(13.5f);
    ASSERT_TRUE(press(equip->Counterbtn));
    engine().runSeconds(2.05f);  // the pose is taken inside the 3 s of the hint
    ASSERT_TRUE(shown(equip->Leavebtn));
    EXPECT_TRUE(shown(hub->task));
    // One frame of turning, 2.05 s and 1.0 s add up to about 3.07 s, just past the end of the
    // hint.
    engine().runSeconds(1.0f);
    EXPECT_FALSE(shown(hub->task));
}

TEST_F(TLCounterTest, OpenAndCloseSwapTheSignFaces) {
    buildStation();
    buildSign();
    GlobalValues::TutorialStart = 19;
    hub->OpenStoreTut->setActive(true);
    // The box that the ray strikes is separate from the faces that turn. Swapping the faces does
    // not change its tag, so the test replaces it by hand before each later press.
    eng::GameObject* face = &target("Sign", game::layers::StoreSign, 0, 2.5f, "CloseStore");
    look(0);
    ASSERT_TRUE(shown(equip->Openbtn));
    EXPECT_FALSE(shown(equip->Closebtn));
    ASSERT_TRUE(press(equip->Openbtn));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 20.0f);
    EXPECT_TRUE(shown(hub->CounterTut));
    EXPECT_FALSE(shown(hub->OpenStoreTut));
    EXPECT_TRUE(shown(hub->task));
    EXPECT_TRUE(equip->StoreStatusCheck);
    EXPECT_TRUE(tween(*closed, "C1").isPlaying());
    EXPECT_FALSE(shown(equip->Openbtn));
    // The press also blocks the store buttons, which is why Close is not offered at once even
    // though the open face is in place.
    EXPECT_FALSE(equip->storeButtonsAllowed());

    // As long as the tween: when C1 ends, the closed face is hidden and the open one starts
    // turning in with O1.
    engine().runSeconds(0.2f);
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(opened->activeSelf());
    EXPECT_TRUE(tween(*opened, "O1").enabled());
    EXPECT_TRUE(tween(*opened, "O1").isPlaying());

    // The ray still meets the same spot: Close is not offered until the view has left the sign.
    frames(5);
    EXPECT_FALSE(shown(equip->Closebtn));
    lookAway();
    engine().runSeconds(3.1f);
    EXPECT_FALSE(shown(hub->task));  // the counter hint lasts 3 s

    // Now with the open face there.
    eng::destroy(*face);
    face = &target("Sign", game::layers::StoreSign, 0, 2.5f, "OpenStore");
    look(0);
    ASSERT_TRUE(shown(equip->Closebtn));
    ASSERT_TRUE(press(equip->Closebtn));
    EXPECT_FALSE(equip->StoreStatusCheck);
    EXPECT_TRUE(tween(*opened, "O2").isPlaying());
    engine().runSeconds(0.2f);
    EXPECT_FALSE(opened->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_TRUE(tween(*closed, "C2").isPlaying());
    // Closing the store does not take the tutorial back a step.
    EXPECT_EQ(float(GlobalValues::TutorialStart), 20.0f);

    // Opening again at step 20 shows the counter hint again.
    lookAway();
    eng::destroy(*face);
    target("Sign", game::layers::StoreSign, 0, 2.5f, "CloseStore");
    look(0);
    // Here the step is already 20, not 19, and the press still brings up the hint.
    ASSERT_TRUE(press(equip->Openbtn));
    EXPECT_TRUE(shown(hub->task));
    EXPECT_EQ(taskText(), "Go to <color=#FFB100>Counter</color> & wait for Customers");
}

}  // namespace
