/*
 * Drives InputMapper with window events and checks what arrives in the engine's Input state and on
 * UI buttons. Mapper calls only feed events in; frames(1) then runs the engine so that presses,
 * touch phases and axes can be observed, which is why nearly every step is followed by a frame.
 * Window pixels count y from the top, whereas Input positions and look deltas count it upwards.
 */
#include <gtest/gtest.h>

#include "app/InputMapper.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

using namespace eng;
using host::HostKey;
using host::InputMapper;
using host::MouseButton;

namespace {

// Each test gets a fresh mapper and a canvas in a 1280 x 720 window. Window pixels are canvas
// units times 2/3, so a canvas length of 300 covers 200 pixels.
class InputMapperTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mapper.setWindowSize(1280, 720);  // canvas scale 2/3
        canvas = &createObject("Canvas");
        canvas->addComponent<Canvas>();
    }
    void TearDown() override {
        // The screen size is static state, so it is set back for tests that run later.
        Screen::setSize(1920, 1080);
        EngineTest::TearDown();
    }
    // A button at canvas (150, 150) of 300 x 150: window pixels (100, 100) to (300, 200).
    Button& button(const std::string& name, int& presses) {
        GameObject& o = createObject(name, &canvas->transform());
        o.addComponent<UiRect>(UiRect({0, 0}, {150, 150}, {300, 150}));
        o.addComponent<Panel>();
        Button& b = o.addComponent<Button>();
        // The counter is captured by reference and must outlive every frame in which the button
        // can be pressed.
        b.onClick.addListener([&presses] { ++presses; });
        return b;
    }
    // A full click at a window point. The frame between press and release lets the engine see the
    // button down before it goes up.
    void click(Vec2 window) {
        mapper.mouseMoved(window, {0, 0});
        mapper.mouseButton(MouseButton::Left, true, window);
        frames(1);
        mapper.mouseButton(MouseButton::Left, false, window);
        frames(1);
    }
    InputMapper mapper;
    GameObject* canvas = nullptr;
};

TEST_F(InputMapperTest, ClickOnAButtonPressesItOnRelease) {
    int presses = 0;
    Button& b = button("Play", presses);
    mapper.mouseMoved({200, 150}, {0, 0});
    // Hover and held change with the mapper call itself, before a frame has run.
    EXPECT_TRUE(b.hovered());
    mapper.mouseButton(MouseButton::Left, true, {200, 150});
    EXPECT_TRUE(b.held());  // pressed look while held
    frames(1);
    EXPECT_EQ(presses, 0);
    mapper.mouseButton(MouseButton::Left, false, {200, 150});
    frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(b.held());
}

TEST_F(InputMapperTest, ClicksThatMustNotPress) {
    int presses = 0;
    Button& b = button("Play", presses);
    click({900, 500});  // elsewhere
    // Down on the button, dragged off and released elsewhere.
    mapper.mouseButton(MouseButton::Left, true, {200, 150});
    // The second argument is the movement since the last point: 900 - 200 and 500 - 150.
    mapper.mouseMoved({900, 500}, {700, 350});
    mapper.mouseButton(MouseButton::Left, false, {900, 500});
    frames(1);
    // The same spot pressed the button in the test above; only the flag differs now. The count is
    // checked once, after all three attempts.
    b.interactable = false;
    click({200, 150});
    EXPECT_EQ(presses, 0);
}

TEST_F(InputMapperTest, LeftClickIsTouchZeroAndMouseButtonZeroAtTheScreenPoint) {
    mapper.mouseButton(MouseButton::Left, true, {900, 500});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // The y value is 720 - 500 = 220.
    EXPECT_EQ(Input::getTouch(0).position, Vec2(900, 220));  // y up from the bottom
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(900, 220));
    // A touch with no movement turns from Began to Stationary after one frame. In the frame of its
    // release it still counts, as Ended, and it is gone one frame later.
    frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    mapper.mouseButton(MouseButton::Left, false, {900, 500});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Letters and arrows feed the same axis. Up and right together would be (1, 1), of length 1.414,
// so each part is scaled to 0.7071 and a diagonal is no faster than a straight walk.
TEST_F(InputMapperTest, KeysDriveTheJoystickWithinTheUnitCircle) {
    mapper.key(HostKey::W, true);
    frames(1);
    EXPECT_EQ(Input::moveAxis(), Vec2(0, 1));
    mapper.key(HostKey::Right, true);
    frames(1);
    EXPECT_NEAR(Input::moveAxis().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(Input::moveAxis().y, 0.7071f, 1e-3f);
    mapper.key(HostKey::W, false);
    mapper.key(HostKey::A, true);  // left and right cancel out
    frames(1);
    EXPECT_EQ(Input::moveAxis(), Vec2(0, 0));
    // Now A and Down remain held, which gives the opposite diagonal.
    mapper.key(HostKey::Right, false);
    mapper.key(HostKey::Down, true);
    frames(1);
    EXPECT_NEAR(Input::moveAxis().x, -0.7071f, 1e-3f);
    EXPECT_NEAR(Input::moveAxis().y, -0.7071f, 1e-3f);
}

TEST_F(InputMapperTest, MouseTurnsTheViewOnlyWhileLooking) {
    // Movement without looking is dropped, not saved up for when looking starts.
    mapper.mouseMoved({500, 300}, {10, -5});
    frames(1);
    EXPECT_EQ(Input::lookDelta(), Vec2(0, 0));
    mapper.mouseButton(MouseButton::Right, true, {500, 300});
    EXPECT_TRUE(mapper.lookActive());
    mapper.mouseMoved({510, 295}, {10, -5});
    mapper.mouseMoved({512, 295}, {2, 0});
    frames(1);
    // The x parts 10 + 2 give 12; the window's -5 is upward movement and becomes +5.
    EXPECT_EQ(Input::lookDelta(), Vec2(12, 5));  // summed, y up
    mapper.mouseButton(MouseButton::Right, false, {512, 295});
    // M switches to a look mode that stays on without a held button.
    EXPECT_EQ(mapper.key(HostKey::M, true), host::HostCommand::MouseLookChanged);
    EXPECT_TRUE(mapper.lookActive());
    mapper.mouseMoved({512, 295}, {-4, 0});
    frames(1);
    // Only this frame's movement: nothing of the earlier 12 remains.
    EXPECT_EQ(Input::lookDelta(), Vec2(-4, 0));
}

TEST_F(InputMapperTest, InMouseLookModeClicksLandAtTheCrosshair) {
    int presses = 0;
    Button& b = button("Play", presses);
    // Canvas 810 to 1110 by 465 to 615 becomes window 540 to 740 by 310 to 410, whose middle is
    // (640, 360).
    b.gameObject().getComponent<UiRect>()->offset = {810, 465};  // covers the window's centre
    // The press switches the mode on and the release leaves it on, so the click at (5, 5) counts
    // at the window's centre.
    mapper.key(HostKey::Tab, true);
    mapper.key(HostKey::Tab, false);
    click({5, 5});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));
}

// Escape works through the buttons named Resume and Pausebtns. An inactive Resume is passed over,
// and once it is active it wins although the pause button is still there.
TEST_F(InputMapperTest, EscapePressesResumeWhenShownElseThePauseButton) {
    int pause = 0, resume = 0;
    button("Pausebtns", pause);
    Button& r = button("Resume", resume);
    r.gameObject().setActive(false);
    mapper.key(HostKey::Escape, true);
    mapper.key(HostKey::Escape, false);
    frames(1);
    EXPECT_EQ(pause, 1);
    r.gameObject().setActive(true);
    mapper.key(HostKey::Escape, true);
    frames(1);
    EXPECT_EQ(resume, 1);
    EXPECT_EQ(pause, 1);
    // A held key repeats without pressing again.
    mapper.key(HostKey::Escape, true, true);
    frames(1);
    EXPECT_EQ(resume, 1);
}

TEST_F(InputMapperTest, EscapeWithNoPauseControlDoesNothingButLeaveMouseLook) {
    int presses = 0;
    Button& b = button("Pausebtns", presses);
    b.interactable = false;
    mapper.setMouseLookMode(true);
    // The button exists but is not interactable, so Escape leaves it alone; the command returned
    // tells the host that the look mode has changed.
    EXPECT_EQ(mapper.key(HostKey::Escape, true), host::HostCommand::MouseLookChanged);
    EXPECT_FALSE(mapper.mouseLookMode());
    frames(1);
    EXPECT_EQ(presses, 0);
}

TEST_F(InputMapperTest, HostCommands) {
    EXPECT_EQ(mapper.key(HostKey::F1, true), host::HostCommand::ToggleHelp);
    EXPECT_EQ(mapper.key(HostKey::H, true), host::HostCommand::ToggleHelp);
    EXPECT_EQ(mapper.key(HostKey::F11, true), host::HostCommand::ToggleFullscreen);
    // Commands come from the press; a release yields None, so one keystroke does not toggle twice.
    EXPECT_EQ(mapper.key(HostKey::F11, false), host::HostCommand::None);
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverything) {
    mapper.key(HostKey::W, true);
    mapper.mouseButton(MouseButton::Left, true, {900, 500});
    frames(1);
    // The mapper lets go of what is held: the axis returns to zero and the touch ends as Canceled,
    // so the game can tell it from a finished tap.
    mapper.focusChanged(false);
    frames(1);
    EXPECT_EQ(Input::moveAxis(), Vec2(0, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    // The release that follows is not a second end of the touch.
    mapper.mouseButton(MouseButton::Left, false, {900, 500});
    frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    // Keys held before the focus went are up: pressing S alone walks backwards.
    mapper.key(HostKey::S, true);
    frames(1);
    // If W still counted as held, it would cancel S and the axis would be (0, 0).
    EXPECT_EQ(Input::moveAxis(), Vec2(0, -1));
}

}  // namespace
