/*
 * Walks navigation agents over a baked mesh and checks their route, facing and final place, and
 * how they cope with pauses, switching off, copying, teleports and long frames. A test gives an
 * agent a destination and then advances time, either by a fixed count with frames() or with
 * runUntil, which stops early once its condition holds. The optional last callback of runUntil
 * samples positions or sends new destinations while the walk goes on. The walking tests share a
 * fixture that bakes before any agent exists; the last test uses the plain base fixture and bakes
 * late.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/nav/NavFixture.h"

using namespace eng;
using navtest::flatDistance;
using navtest::NavTest;

namespace {

// A floor with a shelf in the middle; agents start in front of it and walk to a point behind it.
class NavWalkTest : public NavTest {
protected:
    // The geometry must exist before bake(), since a bake takes in what is live at that moment.
    // Agents made by the tests then find a mesh from their first frame.
    void SetUp() override {
        NavTest::SetUp();
        floor();
        shelf();
        ASSERT_TRUE(world().bake());
    }
    const Vec3 front{0, 0, -4};
    const Vec3 behind{0, 0, 4};
};

// Tests the shelf's footprint from above, 4 by 1 around the origin, and ignores height. A margin
// widens it on all sides: with 0.2 the limits become |x| < 2.2 and |z| < 0.7.
bool insideShelf(const Vec3& p, float margin = 0) {
    return std::abs(p.x) < 2.0f + margin && std::abs(p.z) < 0.5f + margin;
}

TEST_F(NavWalkTest, AgentWalksAroundTheShelfFacingWhereItGoes) {
    NavAgent& a = agent(front);
    a.setDestination(behind);
    Transform& t = a.transform();
    bool crossed = false, faced = false;
    float worstHeight = 0;
    frames(1);
    EXPECT_TRUE(a.hasPath());
    // The straight line from z = -4 to z = 4 is 8 long, so more than 8.5 means that the path bends
    // round the shelf.
    EXPECT_GT(a.remainingDistance(), 8.5f) << "the path goes round the shelf";
    const bool arrived = runUntil(
        12, [&] { return !a.hasPath(); },
        [&] {
            const Vec3 p = t.position();
            crossed |= insideShelf(p, 0.2f);
            worstHeight = std::max(worstHeight, std::abs(p.y));
            const Vec3 v = a.velocity();
            // Facing is sampled only above speed 1, where the direction of travel is well defined
            // and normalising cannot divide by zero. A dot product over 0.95 means within about 18
            // degrees.
            if (glm::length(v) > 1.0f) faced |= glm::dot(t.forward(), glm::normalize(Vec3(v.x, 0, v.z))) > 0.95f;
        });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(crossed) << "the agent kept clear of the shelf";
    EXPECT_LT(worstHeight, 0.05f) << "the agent stays on the floor";
    EXPECT_TRUE(faced) << "the agent turns towards its movement";
    EXPECT_LT(flatDistance(t.position(), behind), 0.5f);
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    // Arriving clears the path and the remaining distance but keeps the destination, so hasPath(),
    // not hasDestination(), tells whether the agent still has somewhere to walk.
    EXPECT_TRUE(a.hasDestination());
}

TEST_F(NavWalkTest, AgentsSentToTheSamePointDoNotOverlap) {
    NavAgent& a = agent({-3, 0, -4}, "a");
    NavAgent& b = agent({3, 0, -4}, "b");
    a.setDestination(behind);
    b.setDestination(behind);
    float closest = 1e9f;
    // The condition never holds, so the run uses its full time and the result is ignored; the
    // callback records the smallest gap seen on the way, including after arrival.
    runUntil(
        10, [] { return false; },
        [&] { closest = std::min(closest, flatDistance(a.transform().position(), b.transform().position())); });
    EXPECT_GT(closest, a.radius + b.radius - 0.1f);
    // Two agents cannot both stand on the same point, so they are allowed to stop up to 1.2 away
    // from it, more than the 0.5 granted to a lone walker.
    EXPECT_LT(flatDistance(a.transform().position(), behind), 1.2f);
    EXPECT_LT(flatDistance(b.transform().position(), behind), 1.2f);
}

TEST_F(NavWalkTest, QueuedAgentsReachSpotsCloseTogether) {
    // Queue spots 0.9 m apart, each agent sent to its own one every frame, as a queue does.
    std::vector<NavAgent*> queue;
    std::vector<Vec3> spots;
    for (int i = 0; i < 4; ++i) {
        queue.push_back(&agent({-6.0f + 1.5f * float(i), 0, -6}));
        spots.push_back({4, 0, 2.0f + 0.9f * float(i)});
    }
    // All four must be within 0.1 of their spots at the same moment; an agent pushed off its spot
    // by a later arrival would keep this false.
    const bool settled = runUntil(
        15,
        [&] {
            for (size_t i = 0; i < queue.size(); ++i)
                if (flatDistance(queue[i]->transform().position(), spots[i]) > 0.1f) return false;
            return true;
        },
        [&] {
            for (size_t i = 0; i < queue.size(); ++i) queue[i]->setDestination(spots[i]);
        });
    EXPECT_TRUE(settled);
}

TEST_F(NavWalkTest, AgentStandsStillWhileTimeScaleIsZero) {
    NavAgent& a = agent(front);
    // Starting 0.3 apart puts the two agents close enough for separation between them to show up
    // as movement of the one that has no destination.
    NavAgent& other = agent(front + Vec3(0.3f, 0, 0), "close by");
    a.setDestination(behind);
    frames(20);
    Time::setTimeScale(0);
    const Vec3 held = a.transform().position(), otherHeld = other.transform().position();
    const Quat heldTurn = a.transform().rotation();
    a.setDestination({5, 0, 5});
    frames(60);
    // Exact equality is intended here: with time scale 0 even a tiny drift in position or turn
    // over the 60 frames fails the test.
    EXPECT_EQ(a.transform().position(), held);
    EXPECT_EQ(other.transform().position(), otherHeld) << "not even pushed apart";
    EXPECT_EQ(a.transform().rotation(), heldTurn);
    Time::setTimeScale(1);
    EXPECT_TRUE(runUntil(12, [&] { return flatDistance(a.transform().position(), {5, 0, 5}) < 0.1f; }))
        << "the destination set while paused is walked to afterwards";
}

TEST_F(NavWalkTest, DestroyingOrSwitchingOffAWalkingAgentIsHarmless) {
    NavAgent& doomed = agent({-1, 0, -4}, "doomed");
    NavAgent& paused = agent({1, 0, -4}, "switched");
    doomed.setDestination(behind);
    paused.setDestination(behind);
    frames(30);
    destroy(doomed.gameObject());
    // The reference may be used here because no frame has passed since destroy(). After the
    // frames() call below the object is gone, and the test looks it up by name instead.
    doomed.setDestination(front);  // still callable in the frame it is destroyed
    paused.gameObject().setActive(false);
    const Vec3 held = paused.transform().position();
    frames(30);
    EXPECT_EQ(paused.transform().position(), held);
    EXPECT_FALSE(paused.isOnNavMesh());
    paused.gameObject().setActive(true);
    EXPECT_TRUE(runUntil(12, [&] { return flatDistance(paused.transform().position(), behind) < 0.5f; }))
        << "it keeps its destination across being switched off";
    EXPECT_EQ(findObject("doomed"), nullptr);
}

TEST_F(NavWalkTest, CopiesOfAnAgentKeepItsSettingsButWalkOnTheirOwn) {
    NavAgent& model = agent(front, "model");
    model.speed = 2;
    model.setDestination({-6, 0, -4});
    frames(5);
    GameObject& copy = instantiate(model.gameObject(), Vec3(6, 0, -4), quatIdentity());
    NavAgent& walker = *copy.getComponent<NavAgent>();
    EXPECT_EQ(walker.speed, 2.0f);
    // The model is in mid-walk when copied, so its speed of 2 is carried over while its
    // destination is not.
    EXPECT_FALSE(walker.hasDestination()) << "a copy starts without a walk of its own";
    walker.setDestination(behind);
    EXPECT_TRUE(runUntil(12, [&] {
        return flatDistance(walker.transform().position(), behind) < 0.5f &&
               flatDistance(model.transform().position(), {-6, 0, -4}) < 0.5f;
    }));
}

TEST_F(NavWalkTest, LongFramesAreWalkedInSteps) {
    NavAgent& a = agent(front);
    a.setDestination(behind);
    bool crossed = false;
    // Up to 20 ticks of half a second. An agent moved in one straight jump per tick could land in
    // the shelf or lose its way round it; the loop ends early if a tick leaves it inside the
    // footprint.
    for (int i = 0; i < 20 && !crossed; ++i) {
        engine().tick(0.5f);
        crossed = insideShelf(a.transform().position());
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(flatDistance(a.transform().position(), behind), 0.5f);
}

TEST_F(NavWalkTest, LastDestinationOfAFrameWinsAndANewOneEveryFrameIsFollowed) {
    NavAgent& a = agent(front);
    // Every frame: a stray destination first, then a point sliding along the far side of the shelf.
    Vec3 goal{-4, 0, 4};
    const bool reached = runUntil(
        14, [&] { return goal.x >= 4 && flatDistance(a.transform().position(), goal) < 0.3f; },
        [&] {
            a.setDestination({-8, 0, -8});
            // The goal moves from x = -4 to 4 in 0.02 steps, about 400 calls. Clamping with min
            // lands it on exactly 4, so the goal.x >= 4 condition can become true whatever the
            // rounding on the way.
            goal.x = std::min(4.0f, goal.x + 0.02f);
            a.setDestination(goal);
        });
    EXPECT_TRUE(reached);
}

TEST_F(NavWalkTest, RotationIsLeftToTheGameOnceStoppedOrArrived) {
    NavAgent& a = agent(front);
    a.setDestination({0, 0, -1.5f});
    ASSERT_TRUE(runUntil(5, [&] { return !a.hasPath(); }));
    const Quat turned = eulerToQuat({0, 77, 0});
    a.transform().setRotation(turned);
    // Repeating the destination already reached must not start a new walk, because that would turn
    // the agent and overwrite the rotation set by the game.
    runUntil(
        1, [] { return false; }, [&] { a.setDestination({0, 0, -1.5f}); });
    EXPECT_EQ(a.transform().rotation(), turned) << "same destination every frame while arrived";

    a.setDestination({6, 0, -4});
    frames(20);
    a.isStopped = true;
    // The agent needs time to brake; position and rotation are compared only after these frames,
    // once it has come to rest.
    frames(30);
    EXPECT_LT(glm::length(a.velocity()), 0.01f) << "stopped agents brake";
    a.transform().setRotation(turned);
    const Vec3 held = a.transform().position();
    frames(30);
    EXPECT_EQ(a.transform().rotation(), turned);
    EXPECT_LT(flatDistance(a.transform().position(), held), 0.01f);
    EXPECT_TRUE(a.hasPath()) << "a stopped agent keeps its path";
    a.isStopped = false;
    EXPECT_TRUE(runUntil(6, [&] { return flatDistance(a.transform().position(), {6, 0, -4}) < 0.1f; }));
}

TEST_F(NavWalkTest, MovedObjectsAndWarpsTakeTheAgentAlong) {
    NavAgent& a = agent(front);
    a.setDestination(behind);
    frames(10);
    // Written straight to the transform, not through warp(): the agent has to adopt the new place
    // instead of pulling the object back to its own last position.
    a.transform().setPosition({6, 0, 6});  // the game moves the object
    frames(1);
    EXPECT_LT(flatDistance(a.transform().position(), {6, 0, 6}), 0.2f);
    EXPECT_TRUE(a.warp({-6, 3, -6}));
    EXPECT_LT(glm::length(a.transform().position() - Vec3(-6, 0, -6)), 0.05f) << "warped onto the floor";
    // The refused warp must leave the agent and its destination usable, as the walk to the far
    // side of the shelf below goes on from where it was.
    EXPECT_FALSE(a.warp({50, 0, 50})) << "far off the mesh";
    EXPECT_TRUE(runUntil(12, [&] { return flatDistance(a.transform().position(), behind) < 0.5f; }));
}

TEST_F(NavWalkTest, ObjectStandsOnTheMeshPlusBaseOffsetAndOffMeshGoalsAreProjected) {
    NavAgent& a = agent({-6, 2, -6});
    a.baseOffset = 0.9f;
    frames(1);
    EXPECT_NEAR(a.transform().position().y, 0.9f, 0.02f) << "placed on the floor at start";
    a.setDestination({0, 1, 0});  // inside the shelf: the nearest mesh point is in front of or behind it
    ASSERT_TRUE(runUntil(12, [&] { return !a.hasPath(); }));
    const Vec3 p = a.transform().position();
    EXPECT_NEAR(p.y, 0.9f, 0.02f);
    EXPECT_LT(std::abs(p.x), 2.0f);
    // The goal lies in the carved area, so the agent stops at its rim: half the shelf's depth,
    // 0.5, plus the clearance kept for the agent. Either side is accepted, hence the absolute
    // value and the range 0.7 to 1.2.
    EXPECT_NEAR(std::abs(p.z), 0.95f, 0.25f);
}

TEST_F(NavTest, AgentOffTheMeshWaitsAndWalksOnceAMeshIsBaked) {
    NavAgent& a = agent({0, 0, -4});
    // Set before there is any mesh, this destination has to be remembered: it is not sent again
    // after the bake.
    a.setDestination({0, 0, 4});
    frames(5);  // no geometry yet
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_EQ(a.transform().position(), Vec3(0, 0, -4));
    floor();
    world().bake();
    EXPECT_TRUE(runUntil(6, [&] { return flatDistance(a.transform().position(), {0, 0, 4}) < 0.5f; }));
}

}  // namespace
