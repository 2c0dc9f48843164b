/*
 * Drives position and scale tweens through fixed frames and compares the object's transform with
 * poses worked out by hand. Game time moves on inside frames(), so a test sets the tween going,
 * runs a number of frames and then reads the pose. Later cases cover enabling, starting by id, the
 * visual manager and the looped timeline with its easing curves.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class TweenTest : public testsupport::EngineTest {
protected:
    // 0.02 s frames: a 0.2 s linear slide moves 0.1 per frame.
    Tween& slide(GameObject& o, std::string id = {}) {
        return o.addComponent<Tween>(TweenSettings::position({0, 0, 0}, {1, 0, 0}, 0.2f).withEase(Ease::Linear).withId(id));
    }
    static float x(GameObject& o) { return o.transform().localPosition().x; }
};

TEST_F(TweenTest, RestartBackwardsRewindReachTheirPosesInGameTime) {
    GameObject& door = createObject("door");
    Tween& t = slide(door);
    // Moves the door off the tween's start pose, so a 5 after two frames shows that an unplayed
    // tween writes nothing.
    door.transform().setLocalPosition({5, 0, 0});
    frames(2);
    EXPECT_FLOAT_EQ(x(door), 5);  // prepared, not playing

    t.restart();
    EXPECT_FLOAT_EQ(x(door), 0);
    // Five frames are 0.1 s, half of the 0.2 s slide.
    frames(5);
    EXPECT_NEAR(x(door), 0.5f, 1e-4);

    t.playBackwards();
    frames(2);
    EXPECT_NEAR(x(door), 0.3f, 1e-4);
    Time::setTimeScale(0);
    frames(5);
    EXPECT_NEAR(x(door), 0.3f, 1e-4);
    Time::setTimeScale(1);
    // Three frames would cover the remaining 0.3; the two spare ones check that backward play
    // stops at the start.
    frames(5);
    EXPECT_NEAR(x(door), 0, 1e-4);
    EXPECT_FALSE(t.isPlaying());

    t.play();
    frames(12);
    EXPECT_NEAR(x(door), 1, 1e-4);
    EXPECT_TRUE(t.isComplete());
    t.play();  // a finished tween stays at its end
    EXPECT_FALSE(t.isPlaying());
    t.restart();  // but it is never killed
    frames(3);
    EXPECT_NEAR(x(door), 0.3f, 1e-4);

    t.rewind();
    EXPECT_FLOAT_EQ(x(door), 0);
    frames(3);
    EXPECT_FLOAT_EQ(x(door), 0);
}

TEST_F(TweenTest, DisabledTweenNeitherAdvancesNorWritesUntilEnabledAgain) {
    GameObject& lid = createObject("lid");
    Tween& t = slide(lid);
    t.restart();
    frames(2);
    t.setEnabled(false);
    // A rewind while disabled resets the tween's time but leaves the transform alone, so the 7 set
    // next must survive until enabling writes the pose, without a frame in between.
    t.rewind();
    lid.transform().setLocalPosition({7, 0, 0});
    frames(3);
    EXPECT_FLOAT_EQ(x(lid), 7);
    t.setEnabled(true);  // the rewound pose now applies
    EXPECT_FLOAT_EQ(x(lid), 0);
}

// The tweens drive different channels, position and scale, so a wrongly started one shows in the
// transform as well as in isPlaying(). The return value counts the tweens restarted, 0 for an
// unknown id.
TEST_F(TweenTest, RestartByIdPlaysOnlyTheTweensWithThatId) {
    GameObject& sign = createObject("sign");
    Tween& c1 = slide(sign, "C1");
    Tween& o1 = sign.addComponent<Tween>(TweenSettings::scale({1, 1, 1}, {2, 2, 2}, 0.2f).withId("O1"));
    EXPECT_EQ(Tween::restartById(sign, "C1"), 1);
    frames(2);
    EXPECT_TRUE(c1.isPlaying());
    EXPECT_GT(x(sign), 0);
    EXPECT_FALSE(o1.isPlaying());
    EXPECT_EQ(sign.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Tween::restartById(sign, "nope"), 0);
}

TEST_F(TweenTest, VisualManagerEnablePlaysAndDisableRewinds) {
    GameObject& dollar = createObject("dollar");
    // Switched off first so that tween and manager are both in place when the object is enabled.
    dollar.setActive(false);
    Tween& t = slide(dollar);
    dollar.addComponent<TweenVisualManager>();
    dollar.setActive(true);
    frames(4);
    EXPECT_NEAR(x(dollar), 0.4f, 1e-4);

    dollar.setActive(false);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(t.elapsed(), 0);
    dollar.setActive(true);
    // Read before any frame has run: the rewound pose is applied on activation, not one frame
    // late.
    EXPECT_FLOAT_EQ(x(dollar), 0);
    frames(1);
    EXPECT_NEAR(x(dollar), 0.1f, 1e-4);
}

// The 0.04 s delay takes 2 frames, then each 0.1 s leg takes 5 at 0.2 per frame. Checks fall after
// frames 2, 4, 7, 9 and 14: still at 0, two steps up, the top, two steps back, and the end reached
// at frame 12. The 0.6 at frame 9 also shows that the delay isn't repeated between loops.
TEST_F(TweenTest, YoyoLoopsDelayAndEaseShapeTheTimeline) {
    GameObject& o = createObject("o");
    Tween& t = o.addComponent<Tween>(
        TweenSettings::position({0, 0, 0}, {1, 0, 0}, 0.1f).withEase(Ease::Linear).withLoops(2, TweenLoop::Yoyo).withDelay(0.04f));
    t.play();
    struct Step { int frames; float x; };
    for (Step s : {Step{2, 0}, Step{2, 0.4f}, Step{3, 1}, Step{2, 0.6f}, Step{5, 0}}) {
        frames(s.frames);
        EXPECT_NEAR(x(o), s.x, 1e-4) << Time::time();
    }
    EXPECT_TRUE(t.isComplete());

    // A curve has to map 0 to 0 and 1 to 1, or the tween would miss its from and to poses.
    for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::InOutSine}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-6);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-6);
    }
    EXPECT_GT(applyEase(Ease::OutBack, 0.8f), 1);  // overshoots
    EXPECT_NEAR(applyEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
}

}  // namespace
