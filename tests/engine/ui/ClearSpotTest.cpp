#include "engine/ui/ClearSpot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::CanvasRect;

constexpr eng::Vec2 kCanvas{1920, 1080};
constexpr eng::Vec2 kNotice{600, 60};
constexpr float kMargin = 24;

const CanvasRect kBottomCentre{660, 996, 600, 60};
const CanvasRect kTopCentre{660, 24, 600, 60};
const CanvasRect kBottomLeft{24, 996, 600, 60};

struct Case {
    const char* what;
    std::vector<CanvasRect> controls;
    std::vector<CanvasRect> words;
    CanvasRect expected;
};

class ClearSpotTest : public ::testing::TestWithParam<Case> {};

TEST_P(ClearSpotTest, TakesTheFirstPlaceThatHidesNoControl) {
    const Case& c = GetParam();
    EXPECT_EQ(eng::clearSpot(kNotice, {c.controls, c.words}, kCanvas, kMargin), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Places, ClearSpotTest,
    ::testing::Values(
        Case{"nothing to avoid", {}, {}, kBottomCentre},
        // The main menu's quit button in the bottom middle.
        Case{"a button at the bottom", {{810, 1000, 300, 60}}, {}, kTopCentre},
        Case{"buttons at the bottom and the top", {{810, 1000, 300, 60}, {900, 0, 120, 90}}, {}, kBottomLeft},
        // A bottom bar across the screen and a top bar: the next row in from the bottom is free.
        Case{"bars along both edges", {{0, 990, 1920, 90}, {0, 0, 1920, 100}}, {}, {660, 912, 600, 60}},
        // The loading screen's tip line at the bottom: left readable while another place is free.
        Case{"a line of words at the bottom", {}, {{480, 1010, 960, 50}}, kTopCentre},
        Case{"words everywhere, a button at the bottom", {{810, 1000, 300, 60}}, {{0, 0, 1920, 1080}}, kTopCentre}));

TEST(ClearSpotTest, WhenEveryPlaceTouchesAControlHidesTheLeast) {
    // A full-screen button, with a smaller one on top at the bottom middle: every place covers the big
    // one equally, so the small one decides.
    const eng::UiObstacles obstacles{{{0, 0, 1920, 1080}, {660, 996, 100, 60}}, {}};
    const CanvasRect r = eng::clearSpot(kNotice, obstacles, kCanvas, kMargin);
    EXPECT_EQ(r, kTopCentre);
}

}  // namespace
