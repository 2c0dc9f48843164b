// The character controller: walls, ledges, edges, teleports, dynamic bodies and triggers.
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using testsupport::EventLog;
using testsupport::PhysicsTest;

namespace {

// Capsule of radius 0.4 and height 1.8 around the object's origin: standing on y = 0 puts it at 0.9.
constexpr float kStand = 0.9f;

class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        box("Floor", {0, -0.5f, 0}, {10, 1, 10});  // x and z from -5 to 5
        player = &createObject("Player");
        player->transform().setPosition({0, kStand + 0.01f, 0});
        cc = &player->addComponent<CharacterController>(0.4f, 1.8f);
    }
    // Walks at `velocity` for `seconds` of 50 Hz frames, with gravity.
    void walk(Vec3 velocity, float seconds) {
        for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) {
            frames(1);
            cc->simpleMove(velocity);
        }
    }
    Vec3 at() const { return player->transform().position(); }

    GameObject* player = nullptr;
    CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndSlidesAlongAWall) {
    walk({0, 0, 0}, 0.2f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(at().y, kStand, 0.03f);

    box("Wall", {0, 1, 2}, {10, 2, 0.2f});  // its face at z = 1.9
    walk({2, 0, 2}, 2.0f);                  // diagonally into it
    const Vec3 p = at();
    EXPECT_NEAR(p.z, 1.9f - 0.4f, 0.03f);   // pressed against it, never through
    EXPECT_GT(p.x, 3.0f);                   // and slid along it
    EXPECT_NEAR(p.y, kStand, 0.03f);
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
}

TEST_F(CharacterControllerTest, StepsOntoLowLedgesButNotHighOnes) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.3f, true}, Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        player->transform().setPosition({0, kStand + 0.01f, -3});
        walk({0, 0, 0}, 0.1f);
        GameObject& ledge = box("Ledge", {0, c.height / 2, 1}, {10, c.height, 2});
        walk({0, 0, 3}, 1.5f);
        if (c.climbs) {
            EXPECT_GT(at().z, 0.5f);
            EXPECT_NEAR(at().y, c.height + kStand, 0.03f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_NEAR(at().z, -0.4f, 0.03f);
            EXPECT_NEAR(at().y, kStand, 0.03f);
        }
        destroy(ledge);
    }
}

TEST_F(CharacterControllerTest, FallsOffAnEdgeWithGravity) {
    walk({0, 0, 0}, 0.1f);
    walk({3, 0, 0}, 2.5f);  // the floor ends at x = 5
    EXPECT_FALSE(cc->isGrounded());
    const float y0 = at().y;
    EXPECT_LT(y0, kStand - 0.5f);
    walk({0, 0, 0}, 0.5f);
    EXPECT_LT(at().y, y0 - 1.0f);
    EXPECT_LT(cc->velocity().y, -5.0f);
    // Walking down a step keeps to the floor instead of flying off it.
    player->transform().setPosition({-3, kStand + 0.2f + 0.01f, 0});
    box("Stair", {-3.5f, 0.1f, 0}, {3, 0.2f, 3});  // x from -5 to -2
    walk({0, 0, 0}, 0.1f);
    walk({2, 0, 0}, 1.0f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(at().y, kStand, 0.03f);
}

TEST_F(CharacterControllerTest, TeleportsStick) {
    walk({1, 0, 0}, 0.5f);
    // Off, set the pose, on: the next move starts there.
    player->setActive(false);
    player->transform().setLocalPosition({-2, kStand + 0.01f, -2});
    player->transform().setLocalEulerAngles({0, 90, 0});
    player->setActive(true);
    walk({0, 0, 0}, 0.2f);
    EXPECT_NEAR(at().x, -2, 1e-3f);
    EXPECT_NEAR(at().z, -2, 1e-3f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 90, 1e-3f);
    // While live too.
    player->transform().setPosition({3, kStand + 0.01f, 3});
    walk({0, 0, -1}, 0.2f);
    EXPECT_NEAR(at().x, 3, 1e-3f);
    EXPECT_NEAR(at().z, 3 - 0.2f, 0.02f);
    // Not live: moves do nothing.
    cc->setEnabled(false);
    EXPECT_EQ(cc->move({1, 0, 0}), CollidedNone);
    EXPECT_NEAR(at().x, 3, 1e-3f);
}

TEST_F(CharacterControllerTest, LightBodiesDoNotPushItAndItBarelyPushesThem) {
    walk({0, 0, 0}, 0.1f);
    GameObject& bag = createObject("Garbage");
    bag.transform().setPosition({0, 0.5f, -2});
    bag.addComponent<BoxCollider>(Vec3(0.4f));
    auto& rb = bag.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({0, 0, 6});  // flung at the player
    walk({0, 0, 0}, 1.0f);
    EXPECT_NEAR(at().x, 0, 1e-3f);
    EXPECT_NEAR(at().z, 0, 1e-3f);
    EXPECT_LT(bag.transform().position().z, -0.3f);  // bounced off
    // Walking through a resting bag: the player is not stopped.
    rb.setUseGravity(true);
    rb.setVelocity({0, 0, 0});
    bag.transform().setPosition({0, 0.2f, 1});
    walk({0, 0, 0}, 0.5f);
    walk({0, 0, 2}, 1.0f);
    EXPECT_NEAR(at().z, 2.0f, 0.05f);
}

TEST_F(CharacterControllerTest, FiresTriggersAndIsStruckByRays) {
    GameObject& gate = trigger("Gate", {0, 1, 2}, {4, 2, 0.5f});
    EventLog& gateLog = logOn(gate);
    EventLog& playerLog = logOn(*player);
    walk({0, 0, 2}, 2.0f);  // through it
    EXPECT_EQ(gateLog.count("enter Player"), 1);
    EXPECT_EQ(playerLog.count("enter Gate"), 1);
    EXPECT_EQ(gateLog.count("exit Player"), 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 1, 5}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.gameObject, player);
    EXPECT_NEAR(hit.point.z, at().z + 0.4f, 1e-3f);
    // A ray from the player's own eyes does not strike its capsule.
    ASSERT_FALSE(Physics::raycast(at() + Vec3(0, 0.7f, 0), {0, 0, 1}, hit, 3.0f));
}

TEST_F(CharacterControllerTest, NoMovementWhileTheTimeScaleIsZero) {
    walk({0, 0, 0}, 0.1f);
    Time::setTimeScale(0);
    walk({3, 0, 0}, 0.5f);
    EXPECT_NEAR(at().x, 0, 1e-4f);
    Time::setTimeScale(1);
}

}  // namespace
