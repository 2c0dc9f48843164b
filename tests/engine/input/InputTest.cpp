/*
 * Feeds synthetic touch, mouse and joystick events into the static Input state and checks what a
 * game would read on the frames that follow. Injected events wait until the next frames() call, so
 * a test injects, advances, then reads. Phases and button edges are collected as strings, one
 * entry per frame, and compared as a whole sequence, which also shows that nothing extra appeared
 * between two steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    // Touch 0's phase each frame, "-" when there is no touch.
    std::string phase0() {
        // Index 0 is the first touch in the list, not finger 0: once an earlier finger lifts,
        // another one takes this place.
        return Input::touchCount() == 0 ? "-" : touchPhaseName(Input::getTouch(0).phase);
    }
    // Joins the flags true in this frame, in fixed order and with a trailing space, so a fresh
    // press reads "down held " and a release "up ". The expected strings need those spaces.
    std::string mouse0() {
        std::string s;
        if (Input::getMouseButtonDown(0)) s += "down ";
        if (Input::getMouseButton(0)) s += "held ";
        if (Input::getMouseButtonUp(0)) s += "up ";
        return s.empty() ? "-" : s;
    }
};

TEST_F(InputTest, TouchBeganForOneFrameThenStationaryMovedEndedGone) {
    std::vector<std::string> seen;
    Input::injectTouchDown({100, 200});
    EXPECT_EQ(phase0(), "-");  // nothing before the next frame
    frames(1);
    seen.push_back(phase0());
    EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 200));
    frames(1);
    seen.push_back(phase0());
    Input::injectTouchMove({110, 190});
    frames(1);
    seen.push_back(phase0());
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(10, -10));
    Input::injectTouchMove({110, 190});  // same place: not a move
    frames(1);
    seen.push_back(phase0());
    Input::injectTouchUp();
    frames(1);
    seen.push_back(phase0());
    EXPECT_EQ(Input::getTouch(0).position, Vec2(110, 190));
    frames(1);
    seen.push_back(phase0());
    EXPECT_EQ(seen, (std::vector<std::string>{"Began", "Stationary", "Moved", "Stationary", "Ended", "-"}));
}

TEST_F(InputTest, TapBetweenTwoFramesIsStillSeenBeganThenEnded) {
    std::vector<std::string> seen;
    Input::injectTouchDown({5, 5});
    // The move falls in the same gap as the press and gets no frame of its own: five events give
    // four phases, Began and Ended for both taps.
    Input::injectTouchMove({6, 6});
    Input::injectTouchUp();
    Input::injectTouchDown({50, 50});  // a second tap right after
    Input::injectTouchUp();
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(phase0());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Began", "Ended", "Began", "Ended", "-"}));
}

TEST_F(InputTest, SecondFingerKeepsOrderAndOwnPhases) {
    Input::injectTouchDown({1, 1}, 0);
    frames(1);
    Input::injectTouchDown({2, 2}, 3);
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(1).fingerId, 3);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    Input::injectTouchUp(0);
    // The first frame would still list finger 0 as ended; the second drops it, and finger 3 slides
    // from index 1 to index 0.
    frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    // Out of range: an error, not a crash.
    EXPECT_EQ(Input::getTouch(4).fingerId, -1);
    EXPECT_TRUE(log.contains("no touch at index 4", LogLevel::Error));
}

TEST_F(InputTest, MouseDownAndUpHoldForExactlyOneFrame) {
    std::vector<std::string> seen;
    Input::injectMousePosition({300, 400});
    Input::injectMouseButton(0, true);
    frames(1);
    seen.push_back(mouse0());
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
    frames(1);
    seen.push_back(mouse0());
    Input::injectMouseButton(0, false);
    frames(1);
    seen.push_back(mouse0());
    frames(1);
    seen.push_back(mouse0());
    // A click between two frames: down one frame, up the next.
    Input::injectMouseButton(0, true);
    Input::injectMouseButton(0, false);
    frames(1);
    seen.push_back(mouse0());
    frames(1);
    seen.push_back(mouse0());
    EXPECT_EQ(seen, (std::vector<std::string>{"down held ", "held ", "up ", "-", "down held ", "up "}));
    EXPECT_FALSE(Input::getMouseButton(1));
    // Button 7 was never pressed here; asking for it simply reads false.
    EXPECT_FALSE(Input::getMouseButtonDown(7));
}

TEST_F(InputTest, JoystickKeepsItsValueAndLookDeltaIsConsumedPerFrame) {
    Input::setMoveAxis({0.5f, 3});
    Input::addLookDelta({4, 1});
    Input::addLookDelta({6, -2});
    EXPECT_EQ(Input::moveAxis(), Vec2(0, 0));
    frames(1);
    // The axis is clamped per component, not scaled as a vector: (0.5, 3) becomes (0.5, 1). Look
    // deltas are summed instead: (4, 1) + (6, -2) = (10, -1).
    EXPECT_EQ(Input::moveAxis(), Vec2(0.5f, 1));
    EXPECT_EQ(Input::lookDelta(), Vec2(10, -1));
    frames(1);
    EXPECT_EQ(Input::moveAxis(), Vec2(0.5f, 1));
    EXPECT_EQ(Input::lookDelta(), Vec2(0, 0));
}

TEST_F(InputTest, ReleaseAllLiftsEverything) {
    Input::injectTouchDown({1, 1});
    Input::injectMouseButton(0, true);
    Input::setMoveAxis({1, 0});
    frames(1);
    Input::injectReleaseAll();
    frames(1);
    // A forced release reports Canceled rather than Ended, so a game can tell it from a finger
    // lifted normally, while the mouse shows an ordinary release.
    EXPECT_EQ(phase0(), "Canceled");
    EXPECT_EQ(mouse0(), "up ");
    EXPECT_EQ(Input::moveAxis(), Vec2(0, 0));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScreenDefaultsToReferenceSize) {
    EXPECT_EQ(Input::screenWidth(), 1920);
    EXPECT_EQ(Input::screenHeight(), 1080);
}

}  // namespace
