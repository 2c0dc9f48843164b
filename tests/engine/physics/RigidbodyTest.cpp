// Rigid bodies: forces, gravity, kinematic carrying and throwing, teleports, the collision matrix.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using testsupport::EventLog;
using testsupport::PhysicsTest;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Centred half a metre down and 1 m thick, so its top is at y = 0.
    GameObject& floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    // A dynamic 0.4 m cube. Lying flat on the floor its centre is at y = 0.2, the height the
    // resting checks look for. Layer 6 matters only to the collision matrix test.
    GameObject& bag(Vec3 position, float mass = 1.0f) {
        GameObject& o = createObject("Garbage");
        o.setLayer(6);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(Vec3(0.4f));
        o.addComponent<Rigidbody>().setMass(mass);
        return o;
    }
};

TEST_F(RigidbodyTest, ThrownBagLandsInTheBinAndEntersItOnce) {
    floor();
    // The bin: four walls 0.6 m high around a 0.8 m square, its inner volume 1.5 m ahead of the bag.
    const float z = 1.5f;
    // Walls 0.05 thick centred 0.425 out have their inner faces 0.4 from the middle, which gives
    // the 0.8 m opening.
    box("WallFront", {0, 0.3f, z - 0.425f}, {0.9f, 0.6f, 0.05f});
    box("WallBack", {0, 0.3f, z + 0.425f}, {0.9f, 0.6f, 0.05f});
    box("WallLeft", {-0.425f, 0.3f, z}, {0.05f, 0.6f, 0.9f});
    box("WallRight", {0.425f, 0.3f, z}, {0.05f, 0.6f, 0.9f});
    // Reaches from y = 0 to 0.8, above the 0.6 m rim, so a bag settling between the walls stays
    // inside and no exit is logged.
    GameObject& inner = trigger("BinInner", {0, 0.4f, z}, {0.8f, 0.8f, 0.8f});
    EventLog& binLog = logOn(inner);

    // Carried: kinematic, collider off, under the hold point below the camera.
    GameObject& camera = createObject("Camera");
    camera.transform().setPosition({0, 1.6f, -0.2f});
    camera.transform().setEulerAngles({10, 0, 0});
    GameObject& hold = createObject("CameraTransform", &camera.transform());
    // This sets the world position, so the hold point is at y = 1.4 whatever the camera's height
    // and pitch.
    hold.transform().setPosition({0, 1.4f, 0});
    GameObject& garbage = bag({0, 0, 0});
    garbage.transform().setParent(&hold.transform(), false);
    garbage.transform().setLocalPosition({0, 0, 0});
    auto& rb = *garbage.getComponent<Rigidbody>();
    rb.setKinematic(true);
    garbage.getComponent<BoxCollider>()->setEnabled(false);
    frames(3);
    EXPECT_NEAR(garbage.transform().position().y, 1.4f, 1e-4f);

    // Throw: free it, collider on, force 250 along the view for one step.
    garbage.transform().setParent(nullptr);
    // Must come before addForce, since a kinematic body does not respond to forces.
    rb.setKinematic(false);
    garbage.getComponent<BoxCollider>()->setEnabled(true);
    rb.addForce(camera.transform().forward() * 250.0f, ForceMode::Force);
    frames(1);
    // 250 N on 1 kg for 0.02 s gives 5 m/s. The same step also adds gravity, about -0.196 m/s in
    // y, which is taken out before comparing.
    EXPECT_NEAR(glm::length(rb.velocity() - Vec3(0, -9.81f * 0.02f, 0)), 5.0f, 0.05f);
    frames(150);

    EXPECT_EQ(binLog.count("enter Garbage"), 1);
    EXPECT_EQ(binLog.count("exit Garbage"), 0) << ::testing::PrintToString(binLog.events);
    const Vec3 p = garbage.transform().position();
    EXPECT_LT(std::abs(p.x), 0.4f);
    EXPECT_LT(std::abs(p.z - z), 0.4f);
    EXPECT_LT(p.y, 0.8f);
    EXPECT_TRUE(rb.isSleeping() || glm::length(rb.velocity()) < 0.05f);
}

// Both modes wait for the next step. Force is multiplied by the step's length and Impulse is not:
// 2 / 0.5 = 4 m/s.
TEST_F(RigidbodyTest, ForceIsSpreadOverOneStepImpulseActsAtOnce) {
    struct Case {
        ForceMode mode;
        float force, mass, expected;
    };
    const Case cases[] = {
        {ForceMode::Force, 250, 1, 5.0f},   // 250 / 1 * 0.02
        {ForceMode::Force, 250, 2, 2.5f},
        {ForceMode::Impulse, 2, 0.5f, 4.0f},
    };
    for (const Case& c : cases) {
        GameObject& o = bag({0, 10, 0}, c.mass);
        auto& rb = *o.getComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.addForce({c.force, 0, 0}, c.mode);
        EXPECT_EQ(rb.velocity(), Vec3(0));  // applied at the step, not at once
        frames(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f);
        frames(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f);  // once only
        // Two full steps at the new speed, 2 * 0.02 * 5 = 0.2 m in the first case: the step
        // changes the velocity before it moves the body.
        EXPECT_NEAR(o.transform().position().x, 2 * 0.02f * c.expected, 1e-4f);
        // The next case puts its bag at the same point, so this one has to be gone first or the
        // two would overlap.
        destroy(o);
        frames(1);
    }
}

TEST_F(RigidbodyTest, FallsOntoTheFloorAndComesToRest) {
    floor();
    GameObject& o = bag({0, 2, 0});
    auto& rb = *o.getComponent<Rigidbody>();
    frames(10);
    EXPECT_LT(o.transform().position().y, 2.0f);
    EXPECT_LT(rb.velocity().y, -1.0f);
    frames(200);
    EXPECT_NEAR(o.transform().position().y, 0.2f, 0.02f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    EXPECT_TRUE(rb.isSleeping());
    // Taking the floor away wakes it.
    destroy(*findObject("Floor"));
    // Ten steps of free fall cover about 0.22 m, only just more than the 0.2 m the centre has to
    // drop, so fewer frames would fail the check.
    frames(10);
    EXPECT_LT(o.transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, KinematicFollowsItsParentAndSwitchesBothWays) {
    floor();
    GameObject& o = bag({0, 0.2f, 0});
    auto& rb = *o.getComponent<Rigidbody>();
    frames(20);
    // Pick up: kinematic, under the hold point.
    GameObject& hold = createObject("Hold");
    hold.transform().setPosition({1, 1.5f, 1});
    rb.setKinematic(true);
    o.transform().setParent(&hold.transform(), false);
    o.transform().setLocalPosition({0, 0, 0});
    for (int i = 0; i < 10; ++i) {
        // The hold point moves 0.1 m a frame and the bag must be there in the same frame, without
        // lag. The last position is x = 1.9, where the ray below is cast.
        hold.transform().setPosition({1.0f + 0.1f * i, 1.5f, 1});
        frames(1);
        EXPECT_NEAR(o.transform().position().x, 1.0f + 0.1f * i, 1e-4f);
        EXPECT_NEAR(o.transform().position().y, 1.5f, 1e-4f);
    }
    // Queries see it where it was carried.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({1.9f, 3, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.bodyOwner, &o);
    // Drop: dynamic again, falls from where it is.
    o.transform().setParent(nullptr);
    rb.setKinematic(false);
    // The carrying motion amounted to 5 m/s. Had the bag kept it when freed, it would drift metres
    // during the fall instead of staying within 0.05 of x = 1.9.
    frames(100);
    EXPECT_NEAR(o.transform().position().x, 1.9f, 0.05f);
    EXPECT_NEAR(o.transform().position().y, 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody) {
    floor();
    GameObject& o = bag({0, 3, 0});
    frames(5);
    o.transform().setPosition({5, 6, 5});
    // After five frames the bag falls at about 1 m/s, so this step takes it only some 0.02 m below
    // the new height.
    frames(1);
    const Vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, 5, 1e-3f);
    EXPECT_NEAR(p.z, 5, 1e-3f);
    EXPECT_GT(p.y, 5.8f);
    EXPECT_LT(p.y, 6.0f);  // kept falling from there, velocity kept
    // Switched off and on: back at rest where it was put.
    o.setActive(false);
    o.transform().setPosition({-5, 0.2f, -5});
    o.setActive(true);
    // Checked before any frame runs: switching the object on again already leaves the body without
    // its old falling speed.
    EXPECT_EQ(o.getComponent<Rigidbody>()->velocity(), Vec3(0));
    frames(20);
    EXPECT_NEAR(o.transform().position().x, -5, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, FreezeRotationKeepsItsTurn) {
    floor();
    for (bool freeze : {true, false}) {
        SCOPED_TRACE(freeze);
        GameObject& o = bag({0, 1, 0});
        o.transform().setEulerAngles({0, 0, 30});
        o.getComponent<Rigidbody>()->setFreezeRotation(freeze);
        frames(150);
        // The angle in degrees from the starting tilt. The frozen bag comes to rest still tilted,
        // while the free one has to turn about 30 degrees to lie flat.
        const float turned = angleBetween(o.transform().rotation(), eulerToQuat({0, 0, 30}));
        if (freeze) EXPECT_LT(turned, 0.01f);
        else EXPECT_GT(turned, 20.0f);  // tipped over onto a face
        destroy(o);
        frames(1);
    }
}

TEST_F(RigidbodyTest, LayersThatDoNotCollidePassThrough) {
    GameObject& floorObject = floor();
    floorObject.setLayer(7);
    Physics::setLayerCollision(6, 7, false);
    // Set as (6, 7) and read as (7, 6): the matrix is symmetric. It is shared by all scenes, so
    // the fixture resets it before and after each test.
    EXPECT_FALSE(Physics::layersCollide(7, 6));
    GameObject& o = bag({0, 1, 0});
    frames(50);
    EXPECT_LT(o.transform().position().y, -1.0f);
    Physics::setLayerCollision(6, 7, true);
    GameObject& other = bag({3, 1, 0});
    // The first bag is already far below the floor, so restoring the pair affects only this one,
    // which needs about 0.4 s of this second to land.
    frames(50);
    EXPECT_NEAR(other.transform().position().y, 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneBody) {
    floor();
    GameObject& crate = createObject("Crate");
    crate.transform().setPosition({0, 1, 0});
    auto& rb = crate.addComponent<Rigidbody>();
    // The feet have no rigid body of their own, so their colliders belong to the crate's. Standing
    // a metre apart, they also keep it from tipping.
    for (float x : {-0.5f, 0.5f}) {
        GameObject& foot = createObject("Foot", &crate.transform());
        foot.transform().setLocalPosition({x, 0, 0});
        foot.addComponent<BoxCollider>(Vec3(0.2f));
    }
    frames(150);
    // The feet are 0.2 m cubes level with the crate's origin, which therefore rests at y = 0.1.
    EXPECT_NEAR(crate.transform().position().y, 0.1f, 0.02f);
    EXPECT_LT(angleBetween(crate.transform().rotation(), quatIdentity()), 1.0f);
    // The floor has no rigid body and is not counted.
    EXPECT_EQ(PhysicsWorld::get().bodyCount(), 1);
    // Without colliders the body still falls, through everything.
    for (Transform* child : crate.transform().children()) child->gameObject().setActive(false);
    // 0.6 s of free fall is more than 1.7 m, well past the floor's top.
    frames(30);
    EXPECT_LT(crate.transform().position().y, -0.5f);
    EXPECT_LT(rb.velocity().y, -1.0f);
}

}  // namespace
