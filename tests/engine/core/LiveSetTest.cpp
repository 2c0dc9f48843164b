/*
 * Checks that liveComponents() holds exactly the shapes that are enabled, on active objects and
 * not destroyed. The list is read right after each change, mostly without running a frame, because
 * it has to follow at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/LiveSet.h"
#include "engine/render/Shape.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using LiveSetTest = testsupport::EngineTest;

// Compares addresses and wants exactly one match, so a shape entered twice counts as not listed,
// just like a missing one.
bool listed(const Shape& s) {
    const auto& live = liveComponents<Shape>();
    return std::count(live.begin(), live.end(), &s) == 1;
}

TEST_F(LiveSetTest, FollowsEnablingActivationAndDestructionAsTheyHappen) {
    GameObject& parent = createObject("parent");
    Shape& a = createObject("a", &parent.transform()).addComponent<Shape>();
    Shape& b = createObject("b", &parent.transform()).addComponent<Shape>();
    Shape& c = createObject("c").addComponent<Shape>();
    EXPECT_EQ(liveComponents<Shape>().size(), 3u);

    a.setEnabled(false);
    EXPECT_FALSE(listed(a));
    EXPECT_TRUE(listed(b));
    parent.setActive(false);  // takes b with it
    EXPECT_FALSE(listed(b));
    EXPECT_TRUE(listed(c));
    parent.setActive(true);
    a.setEnabled(true);
    EXPECT_TRUE(listed(a));
    EXPECT_TRUE(listed(b));

    destroy(b);  // gone at once, before the end of the frame frees it
    EXPECT_FALSE(listed(b));
    // Destroying b removed only that component, so child 0 is still the object of a, the first
    // child created. With it gone, c is the only shape left.
    destroy(parent.transform().child(0)->gameObject());
    engine().tick();
    EXPECT_EQ(liveComponents<Shape>(), std::vector<Shape*>{&c});
}

// Two shapes are live after the first copy. Switching the original off leaves one, and the second
// copy is inactive from birth, so the count stays at one.
TEST_F(LiveSetTest, ACopyIsListedBesideItsOriginalAndAnInactiveOneIsNot) {
    GameObject& original = createObject("original");
    original.addComponent<Shape>();
    instantiate(original);
    EXPECT_EQ(liveComponents<Shape>().size(), 2u);
    original.setActive(false);
    instantiate(original);  // the copy starts switched off like its original
    EXPECT_EQ(liveComponents<Shape>().size(), 1u);
}

}  // namespace
