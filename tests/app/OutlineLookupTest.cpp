/*
 * Builds a small parent chain and checks which Outline the lookup assigns to an object: its own
 * or, failing that, the nearest live one among its ancestors. gather() is called again after each
 * change to the scene, before covering() is asked.
 */
#include <gtest/gtest.h>

#include "app/OutlineLookup.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace {

using OutlineLookupTest = testsupport::EngineTest;

TEST_F(OutlineLookupTest, TheLiveOutlineNearestAboveAnObjectCoversIt) {
    eng::GameObject& crate = eng::createObject("crate");
    eng::GameObject& wall = eng::createObject("wall", &crate.transform());
    eng::GameObject& label = eng::createObject("label", &wall.transform());
    eng::GameObject& other = eng::createObject("other");
    auto& crateOutline = crate.addComponent<eng::Outline>();
    auto& wallOutline = wall.addComponent<eng::Outline>();
    host::OutlineLookup lookup;

    lookup.gather();
    EXPECT_EQ(lookup.covering(crate.transform()), &crateOutline);
    // The label has no outline; its parent's wins over the crate's, which is one step further up.
    EXPECT_EQ(lookup.covering(label.transform()), &wallOutline);
    EXPECT_EQ(lookup.covering(other.transform()), nullptr);

    // A disabled outline is skipped and the search goes on upwards to the crate.
    wallOutline.setEnabled(false);
    lookup.gather();
    EXPECT_EQ(lookup.covering(label.transform()), &crateOutline);
    // Of two live outlines on one object, the later one is drawn.
    auto& later = crate.addComponent<eng::Outline>();
    lookup.gather();
    EXPECT_EQ(lookup.covering(label.transform()), &later);
    // An inactive object's outlines are not live, even though the components stay enabled.
    crate.setActive(false);
    lookup.gather();
    EXPECT_EQ(lookup.covering(crate.transform()), nullptr);
}

}  // namespace
