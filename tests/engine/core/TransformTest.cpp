/*
 * Checks the transform hierarchy with poses worked out by hand: angles, parenting, the cached
 * world pose and its change notices. It then covers what builds on the hierarchy, namely activity
 * passed down from parents, copying whole object trees and looking up components. Many cases turn
 * a parent by 90 degrees around y, which takes local z to world x and local x to world minus z.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace eng;

namespace {

// Compares each component on its own. Angles that went through a rotation and back are given a
// wider tolerance by the caller.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Holds one field of each kind that copying has to deal with: references into the copied tree and
// out of it, a component reference, a plain value and a list of references.
struct Linker : BehaviourOf<Linker> {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Transform> childTransform;
    int value = 0;
    std::vector<Ref<GameObject>> list;
};

using TransformTest = testsupport::EngineTest;

TEST_F(TransformTest, EulerConventionAndForward) {
    GameObject& o = createObject("o");
    o.transform().setLocalEulerAngles({0, 90, 0});
    expectNear(o.transform().forward(), {1, 0, 0});
    o.transform().setLocalEulerAngles({90, 0, 0});
    expectNear(o.transform().forward(), {0, -1, 0});  // positive pitch looks down
    // A yaw of -16.98 is written as 343.02 because that is how the getter returns it. The pitch of
    // 85 is close to straight down, where yaw and roll are hard to tell apart.
    const Vec3 angles{85, -16.98f + 360, 0};
    o.transform().setLocalEulerAngles(angles);
    expectNear(o.transform().localEulerAngles(), angles, 1e-2f);
    o.transform().setLocalEulerAngles({10, 200, 30});
    expectNear(o.transform().localEulerAngles(), {10, 200, 30}, 1e-2f);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseAndChildOrder) {
    GameObject& parent = createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    GameObject& a = createObject("a");
    a.transform().setPosition({10, 0, 5});
    a.transform().setParent(&parent.transform());
    expectNear(a.transform().position(), {10, 0, 5});
    // The child lies 5 along world z from the parent. As the parent's yaw takes local x to world
    // minus z, that is -5 on local x.
    expectNear(a.transform().localPosition(), {-5, 0, 0});
    GameObject& b = createObject("b", &parent.transform());
    GameObject& c = createObject("c", &parent.transform());
    EXPECT_EQ(parent.transform().child(0), &a.transform());
    EXPECT_EQ(c.transform().siblingIndex(), 2);
    // Moving c to the front shifts the others back, giving c, a, b.
    c.transform().setSiblingIndex(0);
    EXPECT_EQ(parent.transform().child(0), &c.transform());
    EXPECT_EQ(parent.transform().child(1), &a.transform());
    // An index past the end yields null.
    EXPECT_EQ(parent.transform().child(9), nullptr);
    // Detaching keeps world poses, so a stays at (10, 0, 5) without its parent.
    parent.transform().detachChildren();
    EXPECT_EQ(parent.transform().childCount(), 0);
    expectNear(a.transform().position(), {10, 0, 5});
    EXPECT_EQ(b.transform().parent(), nullptr);
}

// The world pose is cached: a move or reparent anywhere above must reach the grandchild, and only then
// may its pose version change.
TEST_F(TransformTest, CachedWorldPoseFollowsChangesAboveAndVersionGrowsOnlyThen) {
    GameObject& root = createObject("root");
    GameObject& mid = createObject("mid", &root.transform());
    GameObject& leaf = createObject("leaf", &mid.transform());
    GameObject& other = createObject("other");
    mid.transform().setLocalPosition({1, 0, 0});
    leaf.transform().setLocalPosition({0, 0, 2});
    Transform& t = leaf.transform();
    expectNear(t.position(), {1, 0, 2});
    const Mat4 before = t.localToWorld();
    uint64_t version = t.poseVersion();
    EXPECT_EQ(t.poseVersion(), version) << "reading does not change it";
    other.transform().setPosition({5, 5, 5});
    EXPECT_EQ(t.poseVersion(), version) << "an unrelated move";

    // The turn takes the leaf's (1, 0, 2) to (2, 0, -1), although neither leaf nor mid was
    // touched.
    root.transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_GT(t.poseVersion(), version);
    expectNear(t.position(), {2, 0, -1});
    expectNear(t.forward(), {1, 0, 0});
    expectNear(t.transformPoint({0, 0, 0}), {2, 0, -1});
    EXPECT_NE(t.localToWorld(), before);
    // Taken anew after each step, so that the next comparison sees the next change only.
    version = t.poseVersion();

    root.transform().setLocalScale({2, 2, 2});
    expectNear(t.lossyScale(), {2, 2, 2});
    expectNear(t.position(), {4, 0, -2});
    EXPECT_GT(t.poseVersion(), version);
    version = t.poseVersion();

    // With false the local pose is kept instead of the world pose: 5 + 1 on x and 5 + 2 on z give
    // (6, 5, 7), and root's scale of 2 no longer applies.
    mid.transform().setParent(&other.transform(), false);
    EXPECT_GT(t.poseVersion(), version);
    expectNear(t.position(), {6, 5, 7});
    expectNear(t.lossyScale(), {1, 1, 1});
}

// Only counts and doesn't read the pose itself, so the test decides when a read takes place.
struct CountingListener : Transform::PoseListener {
    int calls = 0;
    void poseChanged() override { ++calls; }
};

// A listener that reads the pose when told must hear of every change that reaches it, from above as
// well, and of nothing else.
TEST_F(TransformTest, PoseListenersHearOfEachChangeThatReachesThemAfterARead) {
    GameObject& root = createObject("root");
    GameObject& leaf = createObject("leaf", &root.transform());
    GameObject& other = createObject("other");
    Transform& t = leaf.transform();
    CountingListener first, second;
    t.addPoseListener(first);
    t.addPoseListener(second);
    // A notice is sent for the first change after a read; without this read the count of 1 below
    // would not be certain.
    t.poseVersion();

    root.transform().setPosition({1, 0, 0});
    leaf.transform().setLocalPosition({0, 1, 0});  // not read since the first change: nothing new
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // Checks both moves, the unannounced one included, and by reading makes the next change count
    // again.
    expectNear(t.position(), {1, 1, 0});

    other.transform().setPosition({5, 5, 5});
    EXPECT_EQ(first.calls, 1) << "an unrelated move";
    t.setParent(&other.transform());
    EXPECT_EQ(first.calls, 2) << "a reparent";
    t.poseVersion();
    // Removed after the read, so the turn below reaches only the second listener, for which it is
    // the third notice.
    t.removePoseListener(first);
    other.transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(first.calls, 2) << "removed";
    EXPECT_EQ(second.calls, 3);
    // The listeners live on this function's stack while the leaf lasts until teardown, so the
    // transform must not keep a pointer to them.
    t.removePoseListener(second);
}

TEST_F(TransformTest, InactiveParentHidesChildren) {
    GameObject& parent = createObject("parent");
    GameObject& child = createObject("child", &parent.transform());
    parent.setActive(false);
    // The child's own switch stays on; only its state in the hierarchy follows the parent.
    // findObject() passes over inactive objects.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(findObject("child"), nullptr);
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(TransformTest, InstantiateCopiesTreeFieldsAndRemapsInsideReferences) {
    GameObject& other = createObject("other");
    GameObject& model = createObject("model");
    model.setTag("Customer");
    model.setLayer(14);
    GameObject& arm = createObject("arm", &model.transform());
    arm.transform().setLocalPosition({0, 1, 0});
    Linker& l = model.addComponent<Linker>();
    l.inside = arm;
    l.outside = other;
    l.childTransform = arm.transform();
    l.value = 7;
    l.list = {Ref<GameObject>(arm), Ref<GameObject>(other)};

    // Position and rotation replace those of the copied root, while its children keep their local
    // poses.
    GameObject& copy = instantiate(model, Vec3{5, 0, 0}, eulerToQuat({0, 90, 0}));
    Linker* lc = copy.getComponent<Linker>();
    ASSERT_NE(lc, nullptr);
    EXPECT_NE(lc, &l);
    EXPECT_EQ(copy.tag(), "Customer");
    EXPECT_EQ(copy.layer(), 14);
    EXPECT_EQ(lc->value, 7);
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& armCopy = copy.transform().child(0)->gameObject();
    // A reference to something inside the copied tree leads to its counterpart in the copy, while
    // one that points outside stays as it was. The list entries follow the same rule one by one.
    EXPECT_EQ(lc->inside.get(), &armCopy);
    EXPECT_EQ(lc->childTransform.get(), &armCopy.transform());
    EXPECT_EQ(lc->outside.get(), &other);
    EXPECT_EQ(lc->list[0].get(), &armCopy);
    EXPECT_EQ(lc->list[1].get(), &other);
    // The arm sits at (0, 1, 0), on the axis of the yaw, so the turn doesn't move it and only the
    // offset of 5 shows.
    expectNear(armCopy.transform().position(), {5, 1, 0});

    GameObject& holder = createObject("holder");
    holder.transform().setPosition({0, 3, 0});
    GameObject& under = instantiate(arm, &holder.transform());
    // Copying under a parent keeps the local position. Had the world position been kept, the
    // result would be (0, -2, 0), as the holder is at height 3.
    expectNear(under.transform().localPosition(), {0, 1, 0});
    EXPECT_EQ(under.transform().parent(), &holder.transform());
}

TEST_F(TransformTest, ComponentsAddRemoveAndLookup) {
    GameObject& o = createObject("o");
    o.setTag("News");
    Linker& l = o.addComponent<Linker>();
    EXPECT_EQ(o.getComponent<Linker>(), &l);
    EXPECT_EQ(findWithTag("News"), &o);
    EXPECT_EQ(findObjectOfType<Linker>(), &l);
    Ref<Linker> ref = l;
    // Destroys the component, not its object. Lookup stops finding it at once, whereas the handle
    // is checked only after the frame that frees it.
    destroy(l);
    EXPECT_EQ(o.getComponent<Linker>(), nullptr) << "a removed component is no longer there";
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.components().size(), 1u);
    EXPECT_EQ(layerFromName("Ignore Raycast"), 2);
    EXPECT_EQ(layerFromName("Default"), 0);
}

}  // namespace
