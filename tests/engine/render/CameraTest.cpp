/*
 * Checks that a camera's point conversions undo each other and agree with its matrices, and which
 * camera counts as the current one. The cameras sit on scene objects, and the choice is read again
 * as depth, active state, enabled state and existence change.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using CameraTest = testsupport::EngineTest;

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndCentreRayIsForward) {
    GameObject& o = createObject("cam");
    o.transform().setPosition({1, 2, 3});
    o.transform().setLocalEulerAngles({20, 30, 0});
    Camera& c = o.addComponent<Camera>();
    Ray centre = c.screenPointToRay({Screen::width() / 2.0f, Screen::height() / 2.0f});
    EXPECT_NEAR(glm::dot(centre.direction, o.transform().forward()), 1.0f, 1e-5f);
    const Vec3 world{4, 1, 9};
    const Vec3 screen = c.worldToScreenPoint(world);
    // The z that worldToScreenPoint returns has to carry the depth: x and y alone fix only a ray,
    // not one world point to come back to.
    const Vec3 back = c.screenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);
    // The clip-space projection agrees with the screen mapping.
    Vec4 clip = c.projectionMatrix() * c.viewMatrix() * Vec4(world, 1);
    // After the division by w the screen spans -1 to 1, so adding 1 and halving gives a fraction
    // of the width: 0 lands at 960 on a 1920 wide screen.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * Screen::width(), screen.x, 0.5f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * Screen::height(), screen.y, 0.5f);
}

TEST_F(CameraTest, CurrentIsTheEnabledCameraOnAnActiveObjectWithHighestDepth) {
    Camera& a = createObject("a").addComponent<Camera>();
    Camera& b = createObject("b").addComponent<Camera>();
    b.depth = 5;
    EXPECT_EQ(Camera::current(), &b);
    b.gameObject().setActive(false);
    EXPECT_EQ(Camera::current(), &a);
    // b is active again here, so only its disabled component keeps depth 5 from winning.
    b.gameObject().setActive(true);
    b.setEnabled(false);
    EXPECT_EQ(Camera::current(), &a);
}

TEST_F(CameraTest, OfEqualDepthsTheFirstInSceneOrderIsCurrentWhateverOrderTheyWentLiveIn) {
    Camera& a = createObject("a").addComponent<Camera>();
    Camera& b = createObject("b").addComponent<Camera>();
    EXPECT_EQ(Camera::current(), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::current(), &b);
    a.setEnabled(true);  // live again after b
    EXPECT_EQ(Camera::current(), &a);
    Camera& second = a.gameObject().addComponent<Camera>();
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_EQ(Camera::current(), &a);  // first on its object
    // No frame runs before the next check, so a destroyed camera has to drop out at once.
    destroy(a);
    EXPECT_EQ(Camera::current(), &second);
}

}  // namespace
