// Ray casts: masks, nearest hit, what is never struck, and what a hit reports.
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using testsupport::PhysicsTest;

namespace {

class RaycastTest : public PhysicsTest {
protected:
    // Six targets along +z, one per layer 8..13, nearest first: the view ray's six masks.
    void lineUpTargets() {
        for (int i = 0; i < 6; ++i) {
            GameObject& o = box("Target" + std::to_string(i), {0, 0, 2.0f + i}, {0.5f, 0.5f, 0.5f}, 8 + i);
            targets.push_back(&o);
        }
    }
    std::vector<GameObject*> targets;
};

TEST_F(RaycastTest, EachMaskStrikesOnlyItsLayerAndTheNearestFirst) {
    lineUpTargets();
    RaycastHit hit;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::maskOf(8 + i), hit));
        EXPECT_EQ(hit.gameObject, targets[size_t(i)]);
        EXPECT_EQ(hit.bodyOwner, targets[size_t(i)]);
        EXPECT_NEAR(hit.distance, 1.75f + i, 1e-3f);
        EXPECT_NEAR(hit.point.z, 1.75f + i, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
    // Several layers: the nearest of them.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, Physics::maskOf(12) | Physics::maskOf(10)));
    EXPECT_EQ(hit.gameObject, targets[2]);
    // The length limits the reach (the view ray's range of 4).
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 4.0f, Physics::maskOf(13), hit));
    EXPECT_EQ(hit.collider, nullptr);
    // A mask without any of them.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, Physics::maskOf(20)));
}

TEST_F(RaycastTest, CarriedObjectWithItsColliderOffIsNotStruck) {
    lineUpTargets();
    GameObject& hold = createObject("CameraTransform");
    hold.transform().setPosition({0, 0, 1});
    GameObject& crate = createObject("Crate", &hold.transform());
    crate.setLayer(8);
    auto& rb = crate.addComponent<Rigidbody>();
    rb.setKinematic(true);
    GameObject& lid = createObject("Lid", &crate.transform());
    auto& collider = lid.addComponent<BoxCollider>(Vec3(0.4f));
    lid.setLayer(8);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &lid);
    EXPECT_EQ(hit.bodyOwner, &crate);  // the object carrying the rigid body
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_EQ(hit.transform, &crate.transform());

    collider.setEnabled(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, targets[0]);

    // The hold point moves away and back: the carried body follows it.
    collider.setEnabled(true);
    hold.transform().setPosition({5, 0, 1});
    frames(1);
    ASSERT_TRUE(Physics::raycast({5, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.bodyOwner, &crate);
}

TEST_F(RaycastTest, TriggersInactiveObjectsIgnoreRaycastAndStartingInsideAreNotStruck) {
    GameObject& far = box("Far", {0, 0, 10}, Vec3(1));
    trigger("Volume", {0, 0, 3}, Vec3(1));
    GameObject& off = box("Off", {0, 0, 4}, Vec3(1));
    off.setActive(false);
    box("Ignored", {0, 0, 5}, Vec3(1), kIgnoreRaycastLayer);
    box("Around", {0, 0, 0}, Vec3(1));  // the ray starts inside it

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &far);
    // "Ignore Raycast" is only left out by the default mask.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, kInfinity, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name(), "Ignored");

    off.setActive(true);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &off);
    // A volume made a trigger right after its collider was added is not struck, even at once.
    trigger("Late", {0, 0, 2}, Vec3(1));
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &off);
}

TEST_F(RaycastTest, UnlimitedRayIsPreciseFarAwayAndNamedMasksWork) {
    setLayerName(9, "Counterstand");
    GameObject& floor = box("Floor", {0, -0.5f, 0}, {4000, 1, 4000}, 9);
    GameObject& wall = box("Wall", {0, 0, 1500}, {10, 10, 1}, 9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{3, 1.25f, 2}, {0, -1, 0}}, hit));  // drawer release: straight down
    EXPECT_EQ(hit.gameObject, &floor);
    EXPECT_NEAR(hit.distance, 1.25f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    ASSERT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 2}, kInfinity, Physics::layerMask({"Counterstand"}), hit));
    EXPECT_EQ(hit.gameObject, &wall);
    EXPECT_NEAR(hit.distance, 1499.5f, 1e-2f);
    EXPECT_EQ(Physics::layerMask({"Counterstand", "No Such Layer"}), Physics::maskOf(9));
    EXPECT_TRUE(log.contains("No Such Layer", LogLevel::Error));
}

TEST_F(RaycastTest, ShapesFollowScaleCentreAndKind) {
    GameObject& scaled = box("Scaled", {0, 0, 5}, Vec3(1));
    scaled.transform().setLocalScale({1, 1, 4});  // now 4 deep: front face at z = 3
    GameObject& hull = createObject("Hull");
    hull.transform().setPosition({3, 0, 5});
    auto& mesh = hull.addComponent<MeshCollider>(Vec3(2));
    mesh.setHullPoints({{0, 0, -1.5f}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}});
    GameObject& ball = createObject("Ball");
    ball.transform().setPosition({-3, 0, 0});
    ball.addComponent<SphereCollider>(0.5f, Vec3(0, 0, 5));

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &hull);
    EXPECT_NEAR(hit.distance, 3.5f, 0.02f);  // the hull's tip, not its 2 m box
    ASSERT_TRUE(Physics::raycast({-3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Changes to the shape's fields are seen at the next query of a frame.
    scaled.getComponent<BoxCollider>()->setSize({1, 1, 0.5f});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(RaycastTest, ObjectMovedByCodeIsStruckWhereItIsNow) {
    GameObject& target = box("Target", {0, 0, 5}, Vec3(1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    target.transform().setPosition({0, 0, 8});
    Physics::syncTransforms();
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Without asking, the next frame sees it too.
    target.transform().setPosition({0, 0, 3});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// Queries follow every change that reaches a collider: its parent moved or turned, a new parent, a
// new layer, a new shape, a switch to trigger.
TEST_F(RaycastTest, CollidersFollowChangesFromAboveAndTheirSetters) {
    GameObject& shelf = createObject("Shelf");
    GameObject& board = box("Board", {0, 0, 5}, Vec3(1), 8);
    board.transform().setParent(&shelf.transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));

    shelf.transform().setPosition({0, 0, 2});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    shelf.transform().setEulerAngles({0, 90, 0});  // the board swings round to (5, 0, 2)
    frames(1);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::raycast({0, 0, 2}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    GameObject& rack = createObject("Rack");
    rack.transform().setPosition({0, 0, -3});
    board.transform().setParent(&rack.transform(), false);  // local (0, 0, 5) under the rack: z = 2
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    board.setLayer(9);
    frames(1);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::maskOf(8), hit));
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::maskOf(9), hit));
    auto& collider = *board.getComponent<BoxCollider>();
    collider.setCenter({0, 0, 1});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    collider.setTrigger(true);
    frames(1);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace
