/*
 * Drives one sequence player through enable, pause, frozen time scale, finish and rewind, checking
 * its clock and the object its tracks move and switch.
 */
#include <gtest/gtest.h>

#include "engine/anim/SequencePlayer.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using SequencePlayerTest = testsupport::EngineTest;

TEST_F(SequencePlayerTest, EnablingPlaysFromWhereItWasLeftAndTracksDriveTheirTargets) {
    GameObject& truck = createObject("truck");
    GameObject& timeline = createObject("Timeline");
    auto& seq = timeline.addComponent<SequencePlayer>();
    seq.setEnabled(false);
    seq.setDuration(0.4f);
    // The keys are given latest first, yet x must still run from 0 to 2 over 0.2 s: at 0.06 s it
    // is 2 * 0.06 / 0.2 = 0.6.
    seq.addPositionTrack(truck, {{0.2f, {2, 0, 0}}, {0, {0, 0, 0}}});
    seq.addActivationTrack(truck, {{0, false}, {0.1f, true}});

    seq.setEnabled(true);
    // No frame has run yet, so enabling itself must apply the tracks at time 0.
    EXPECT_FALSE(truck.activeSelf());
    frames(3);
    EXPECT_NEAR(seq.time(), 0.06f, 1e-5);
    EXPECT_NEAR(truck.transform().localPosition().x, 0.6f, 1e-4);

    seq.setEnabled(false);
    frames(5);
    EXPECT_NEAR(seq.time(), 0.06f, 1e-5);
    seq.setEnabled(true);
    frames(3);
    EXPECT_NEAR(seq.time(), 0.12f, 1e-5);
    EXPECT_TRUE(truck.activeSelf());
    EXPECT_NEAR(truck.transform().localPosition().x, 1.2f, 1e-4);

    Time::setTimeScale(0);
    frames(3);
    EXPECT_NEAR(seq.time(), 0.12f, 1e-5);
    Time::setTimeScale(1);
    // Twenty frames of 0.02 s make 0.4 s, more than the 0.28 s left; x holds its last key.
    frames(20);
    EXPECT_TRUE(seq.isFinished());
    EXPECT_FALSE(seq.isPlaying());
    EXPECT_FLOAT_EQ(truck.transform().localPosition().x, 2);

    seq.setTime(0);  // rewound: the next enable plays from the start
    EXPECT_FALSE(truck.activeSelf());
    EXPECT_FLOAT_EQ(truck.transform().localPosition().x, 0);
}

}  // namespace
