// The first-person kit: walking through the character controller, looking, pausing, teleports.
#include "engine/core/Time.h"
#include "engine/fpkit/FirstPersonController.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/fpkit/PlayerRig.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Capsule of height 1.8 around the origin: standing on y = 0 puts the player at 0.9.
constexpr float kStand = 0.9f;

class FirstPersonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& floor = createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>(Vec3(20, 1, 20));
        PlayerRigSettings s;
        s.position = {0, kStand + 0.05f, 0};
        rig = createPlayerRig(s);
        frames(5);  // settle on the floor
    }
    Vec3 at() const { return rig.player->transform().position(); }
    PlayerRig rig;
};

TEST_F(FirstPersonTest, TheRigIsThePlayerTheGameLooksFor) {
    EXPECT_EQ(findObject("Player"), rig.player);
    EXPECT_EQ(findWithTag("Player"), rig.player);
    EXPECT_EQ(rig.cameraObject->transform().parent(), &rig.player->transform());
    EXPECT_EQ(Camera::current(), rig.camera);
    EXPECT_TRUE(rig.controller->isGrounded());
    EXPECT_NEAR(at().y, kStand, 0.03f);
}

TEST_F(FirstPersonTest, WalksAlongItsFacingAtWalkSpeed) {
    rig.mover->walkSpeed = 2.0f;
    rig.mover->setMoveInput({0, 1});
    frames(50);
    EXPECT_NEAR(at().z, 2.0f, 0.05f);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
    EXPECT_NEAR(at().y, kStand, 0.03f);
    // Turned right by 90 degrees, forward is +x; the joystick and the setter add up (clamped).
    rig.player->transform().setLocalEulerAngles({0, 90, 0});
    rig.mover->setMoveInput({0, 0.5f});
    Input::setMoveAxis({0, 1});
    frames(50);
    EXPECT_NEAR(at().x, 2.0f, 0.05f);
    EXPECT_NEAR(at().z, 2.0f, 0.05f);
}

TEST_F(FirstPersonTest, FallsOffTheFloorUnderItsGravity) {
    rig.player->transform().setPosition({9.0f, kStand + 0.01f, 0});
    rig.mover->setMoveInput({1, 0});  // strafe right, off the edge at x = 10
    frames(50);
    EXPECT_LT(at().y, 0.0f);
    EXPECT_LT(rig.mover->verticalSpeed(), -3.0f);
}

TEST_F(FirstPersonTest, LookTurnsThePlayerAndPitchesTheCameraWithinLimits) {
    rig.look->lookSpeed = 0.1f;
    rig.look->addLookInput({300, 0});  // 30 degrees to the right
    frames(1);
    EXPECT_NEAR(rig.player->transform().eulerAngles().y, 30.0f, 1e-3f);
    Input::addLookDelta({0, -200});  // drag down: look down 20 degrees
    frames(1);
    EXPECT_NEAR(rig.look->pitch(), 20.0f, 1e-3f);
    EXPECT_NEAR(rig.player->transform().eulerAngles().x, 0.0f, 1e-3f);  // the body stays upright
    rig.look->addLookInput({0, 100000});
    frames(1);
    EXPECT_NEAR(rig.look->pitch(), -80.0f, 1e-3f);
    // Through the controller too.
    rig.mover->addLookInput({-300, 0});
    frames(1);
    EXPECT_NEAR(rig.player->transform().eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(FirstPersonTest, TheLookPartSwitchedOffStopsLookInput) {
    const Quat body = rig.player->transform().rotation();
    const Quat eye = rig.cameraObject->transform().localRotation();
    rig.look->setEnabled(false);  // paused
    rig.look->addLookInput({500, 500});
    rig.mover->addLookInput({500, 500});
    Input::addLookDelta({500, 500});
    frames(3);
    EXPECT_LT(angleBetween(rig.player->transform().rotation(), body), 1e-3f);
    EXPECT_LT(angleBetween(rig.cameraObject->transform().localRotation(), eye), 1e-3f);
    // Back on: nothing given while off is applied late.
    rig.look->setEnabled(true);
    frames(2);
    EXPECT_LT(angleBetween(rig.player->transform().rotation(), body), 1e-3f);
    // Walking goes on while the look is off.
    rig.look->setEnabled(false);
    rig.mover->setMoveInput({0, 1});
    frames(10);
    EXPECT_GT(at().z, 0.3f);
}

TEST_F(FirstPersonTest, PausedTimeStopsWalking) {
    rig.mover->setMoveInput({0, 1});
    Time::setTimeScale(0);
    frames(20);
    EXPECT_NEAR(at().z, 0.0f, 1e-4f);
    Time::setTimeScale(1);
    frames(5);
    EXPECT_GT(at().z, 0.1f);
}

TEST_F(FirstPersonTest, TeleportsStickWhileWalking) {
    rig.mover->setMoveInput({0, 1});
    frames(10);
    // The skip and counter poses: switch off, set local pose, switch on.
    rig.player->setActive(false);
    rig.player->transform().setLocalPosition({-5, kStand + 0.01f, -5});
    rig.player->transform().setLocalEulerAngles({0, -90, 0});
    rig.player->setActive(true);
    frames(1);
    EXPECT_NEAR(at().x, -5.0f - 3.0f / 50, 0.01f);  // one frame's walk along the new facing (-x)
    EXPECT_NEAR(at().z, -5.0f, 0.01f);
    EXPECT_NEAR(at().y, kStand, 0.03f);
    // Setting the yaw while active sticks as well.
    rig.player->transform().setLocalEulerAngles({0, 180, 0});
    const float z = at().z;
    frames(10);
    EXPECT_LT(at().z, z - 0.5f);
    EXPECT_NEAR(rig.player->transform().eulerAngles().y, 180.0f, 1e-3f);
}

}  // namespace
