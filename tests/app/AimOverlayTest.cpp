// When the host shows its aim point and the keys line for a new player.
#include <gtest/gtest.h>

#include "app/AimOverlay.h"

using host::AimOverlay;
using host::GameView;

namespace {

constexpr GameView kOwnView{true, false, true};
constexpr GameView kCovered{false, false, true};

TEST(AimOverlayTest, TheCrosshairFollowsTheViewAndMarksATarget) {
    AimOverlay aim;
    aim.update(kOwnView, 0.016f);
    EXPECT_TRUE(aim.crosshairShown());
    EXPECT_FALSE(aim.crosshairOnTarget());
    aim.update({true, true, true}, 0.016f);
    EXPECT_TRUE(aim.crosshairOnTarget());
    aim.update({false, true, true}, 0.016f);
    EXPECT_FALSE(aim.crosshairShown());
    EXPECT_FALSE(aim.crosshairOnTarget()) << "no target mark without the aim point";
}

TEST(AimOverlayTest, TheKeysLineShowsForTheFirstMinutesOfTheOwnViewInANewGame) {
    AimOverlay aim;
    aim.update(kCovered, 1000);  // the menus before the store count for nothing
    EXPECT_FALSE(aim.keysLineShown());
    aim.update(kOwnView, 0);
    EXPECT_TRUE(aim.keysLineShown());
    aim.update(kOwnView, AimOverlay::kKeysLineSeconds - 1);
    aim.update(kCovered, 500);  // a panel over the view: hidden, and its time not counted
    EXPECT_FALSE(aim.keysLineShown());
    aim.update(kOwnView, 0.5f);
    EXPECT_TRUE(aim.keysLineShown());
    // The store bought meanwhile: still the same new game.
    aim.update({true, false, false}, 0.4f);
    EXPECT_TRUE(aim.keysLineShown());
    aim.update(kOwnView, 0.2f);
    EXPECT_FALSE(aim.keysLineShown());
}

TEST(AimOverlayTest, NoKeysLineWhenTheRunStartsInABoughtStore) {
    AimOverlay aim;
    aim.update({true, false, false}, 0.016f);
    EXPECT_FALSE(aim.keysLineShown());
    aim.update(kOwnView, 0.016f);  // a new game later in the run (progress wiped) starts no hint
    EXPECT_FALSE(aim.keysLineShown());
}

}  // namespace
