/*
 * Bakes walkable boxes and obstacles into navigation meshes and probes the result with point
 * queries, paths and byte comparisons. Scene-level tests place geometry, call bake() on the world,
 * then query it; the mesh is a snapshot, so later changes count only after another bake. Others
 * hand boxes straight to the baker and compare raw tile data to check that finished bakes are
 * reused for equal inputs, in memory and through a cache file in the saved-game directory.
 */
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/nav/NavFixture.h"

using namespace eng;
using navtest::NavTest;

namespace {

TEST_F(NavTest, FloorIsWalkableAtItsTopAndAnObstacleCarvesItsFootprintWithTheAgentRadius) {
    floor();
    shelf();
    ASSERT_TRUE(world().bake());
    Vec3 hit;
    ASSERT_TRUE(world().samplePosition({5, 0.3f, 5}, 1.0f, hit));
    EXPECT_NEAR(hit.y, 0.0f, 0.02f) << "agents stand on the floor's top";
    EXPECT_FALSE(walkable({0, 0, 0}, 0.3f)) << "under the shelf";
    // The shelf ends at x = 2, so the probes at 2.2 and 2.7 sit either side of the carved margin.
    // The tight 0.01 range keeps a query from being answered by mesh further away.
    EXPECT_FALSE(walkable({2.2f, 0, 0}, 0.01f)) << "within the agent radius of the shelf";
    EXPECT_TRUE(walkable({2.7f, 0, 0}, 0.01f));
    EXPECT_FALSE(walkable({9.8f, 0, 0}, 0.01f)) << "within the agent radius of the floor edge";
}

// One obstacle pose and one probe point, with the answer expected there. The text in what is
// printed when the case fails.
struct CarveCase {
    const char* what;
    Vec3 position, size, scale;
    float yaw;
    Vec3 probe;
    bool walkable;
};

class NavCarveTest : public NavTest, public ::testing::WithParamInterface<CarveCase> {};

TEST_P(NavCarveTest, ObstacleBoxFollowsItsObjectsPose) {
    const CarveCase& c = GetParam();
    floor();
    GameObject& o = box(NavGeometryKind::Obstacle, c.position, c.size, c.yaw);
    // The scale is applied after the box is made but before the bake, so the bake has to read the
    // object's current transform rather than its pose at creation.
    o.transform().setLocalScale(c.scale);
    ASSERT_TRUE(world().bake());
    EXPECT_EQ(walkable(c.probe, 0.3f), c.walkable) << c.what;
}

// A box 4 by 2 by 1 turned by 90 degrees reaches z = 2 but x = 0.5, so 1.6 is blocked along z and
// free along x. Doubled in x it reaches 4 and covers 3.5, which unscaled it would not. The hanging
// boxes have their undersides at 2.25 and 0.95, above and below head room. Tests are named by
// index because the descriptions contain spaces and colons, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Poses, NavCarveTest,
    ::testing::Values(
        CarveCase{"turned 90 degrees: long side along z", {0, 1, 0}, {4, 2, 1}, {1, 1, 1}, 90, {0, 0, 1.6f}, false},
        CarveCase{"turned 90 degrees: short side along x", {0, 1, 0}, {4, 2, 1}, {1, 1, 1}, 90, {1.6f, 0, 0}, true},
        CarveCase{"scaled twice along x", {0, 1, 0}, {4, 2, 1}, {2, 1, 1}, 0, {3.5f, 0, 0}, false},
        CarveCase{"low obstacle is never stepped on", {0, 0.1f, 0}, {2, 0.2f, 2}, {1, 1, 1}, 0, {0, 0.1f, 0}, false},
        CarveCase{"hanging above head room leaves the floor", {0, 2.5f, 0}, {4, 0.5f, 4}, {1, 1, 1}, 0, {0, 0, 0},
                  true},
        CarveCase{"hanging below head room blocks the floor", {0, 1.2f, 0}, {4, 0.5f, 4}, {1, 1, 1}, 0, {0, 0, 0},
                  false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Copies the raw data of tile 0, so meshes can be compared byte for byte. The cast to const
// selects Detour's public getTile overload; the non-const one is private. The mesh must not be
// null.
std::string tileBytes(const NavMeshPtr& mesh) {
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh).getTile(0);
    return std::string(reinterpret_cast<const char*>(tile->data), size_t(tile->dataSize));
}

// Builds bake input without a scene: a 20 by 20 floor and a 4 by 2 by 1 obstacle. Scaling is
// applied before the translation, so shelfX is a distance in world units and is not multiplied by
// the box's width.
std::vector<NavBox> site(float shelfX) {
    return {{glm::scale(Mat4(1.0f), Vec3(20, 0.2f, 20)), true},
            {glm::translate(Mat4(1.0f), Vec3(shelfX, 1, 0)) * glm::scale(Mat4(1.0f), Vec3(4, 2, 1)), false}};
}

// Bakes are reused by their exact inputs: a reused mesh must be the fresh bake byte for byte, and a
// different input must never get another's mesh.
TEST(NavMeshBakerTest, ReusedBakeEqualsAFreshOneAndOtherInputsBakeAnew) {
    const NavBakeSettings settings;
    const NavMeshPtr first = NavMeshBaker::bake(site(0), settings);
    ASSERT_TRUE(first);
    const std::string fresh = tileBytes(first);
    EXPECT_EQ(tileBytes(NavMeshBaker::bake(site(0), settings)), fresh) << "reused";
    EXPECT_NE(tileBytes(NavMeshBaker::bake(site(3), settings)), fresh) << "the shelf moved";
    NavBakeSettings wider;
    wider.agentRadius = 0.6f;
    EXPECT_NE(tileBytes(NavMeshBaker::bake(site(0), wider)), fresh) << "other settings";
    // Five more inputs, with the shelf at 0.5 to 2.5, crowd out the first bake; asking for it
    // again must give the same bytes whether it is reused or computed anew.
    for (int i = 1; i <= 5; ++i) NavMeshBaker::bake(site(float(i) * 0.5f), settings);
    EXPECT_EQ(tileBytes(NavMeshBaker::bake(site(0), settings)), fresh) << "baked again after being dropped";
}

// With the saved game in a directory the bakes outlive the process: a fresh cache (the next start)
// reads them back; a damaged file is reported, ignored and written anew.
class NavBakeFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's directory,
        // and removing it first clears anything left under the same id.
        dir = std::filesystem::temp_directory_path() / ("navcache-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(prefs().setDataDirectory(dir));
    }
    void TearDown() override {
        // Preferences are detached from the directory before it is deleted, so they no longer
        // point at a place that is gone when the base class tears down.
        prefs().useMemoryOnly();
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    std::filesystem::path file() const { return dir / NavBakeCache::fileName; }
    std::filesystem::path dir;
};

TEST_F(NavBakeFileTest, BakesAreReadBackByTheNextStartAndADamagedFileIsBakedAgain) {
    const NavBakeSettings settings;
    ASSERT_TRUE(NavMeshBaker::bake(site(7), settings));
    ASSERT_TRUE(std::filesystem::exists(file()));
    const NavBakeCache::Bytes* baked = NavBakeCache::get().find(NavBakeCache::keyOf(site(7), settings));
    ASSERT_NE(baked, nullptr);
    // Copied by value, since find() hands out a pointer to the cache's entry; the copy serves as
    // the reference below and is added again after the damage.
    const NavBakeCache::Bytes fresh = *baked;
    // A second cache object starts without the first one's entries in memory, so what it finds
    // must have come from the file, just as after a restart.
    NavBakeCache nextStart;
    const NavBakeCache::Bytes* kept = nextStart.find(NavBakeCache::keyOf(site(7), settings));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(*kept == fresh) << "the tile as baked, byte for byte";
    EXPECT_EQ(nextStart.find(NavBakeCache::keyOf(site(6), settings)), nullptr);

    {
        // Opening for both reading and writing keeps the existing content. The last three bytes
        // are overwritten in place, so the file's length stays right and the damage shows only in
        // its content. The inner block closes the stream, so the bytes are on file before the next
        // cache reads it.
        std::fstream f(file(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-3, std::ios::end);
        f.write("\x01\x02\x03", 3);  // flips bytes of the tile's end
    }
    NavBakeCache damaged;
    EXPECT_EQ(damaged.find(NavBakeCache::keyOf(site(7), settings)), nullptr);
    EXPECT_TRUE(log.contains("damaged", LogLevel::Warning));
    damaged.add(NavBakeCache::keyOf(site(7), settings), fresh);
    // Yet another new cache proves that add() replaced the damaged file, not just the entry held
    // in memory.
    NavBakeCache again;
    EXPECT_NE(again.find(NavBakeCache::keyOf(site(7), settings)), nullptr) << "written anew";
}

TEST_F(NavTest, WalkableBoxOnAnObstacleIsFloorAtItsTop) {
    floor();
    box(NavGeometryKind::Obstacle, {0, 0.5f, 0}, {6, 1, 6});
    // The obstacle fills y = 0 to 1 and this thin slab lies on it from 1.0 to 1.1, so the expected
    // floor height is 1.1. The obstacle must not carve away a walkable surface resting on its top.
    box(NavGeometryKind::Walkable, {0, 1.05f, 0}, {6, 0.1f, 6});
    ASSERT_TRUE(world().bake());
    Vec3 hit;
    ASSERT_TRUE(world().samplePosition({0, 1.1f, 0}, 0.3f, hit));
    EXPECT_NEAR(hit.y, 1.1f, 0.1f);
}

TEST_F(NavTest, LowStepIsClimbableAndFollowedAtItsTrueHeight) {
    floor();
    // The box is centred at 0.15 and 0.3 high, so its top is at 0.3. The path starts on the floor
    // and ends up there, which works only if the bake links both levels.
    box(NavGeometryKind::Walkable, {0, 0.15f, 0}, {3, 0.3f, 3});
    ASSERT_TRUE(world().bake());
    Vec3 hit;
    ASSERT_TRUE(world().samplePosition({0.7f, 1, 0.4f}, 2, hit));
    EXPECT_NEAR(hit.y, 0.3f, 0.02f);
    std::vector<Vec3> corners;
    ASSERT_TRUE(world().findPath({-4, 0, 0}, {0, 0.3f, 0}, corners));
    EXPECT_NEAR(corners.back().y, 0.3f, 0.02f) << "the step is part of the floor";
}

TEST_F(NavTest, BakeUsesOnlyLiveGeometryAndEmptySceneHasNoMesh) {
    EXPECT_FALSE(world().bake()) << "nothing to bake";
    floor();
    GameObject& s = shelf();
    s.setActive(false);
    ASSERT_TRUE(world().bake());
    EXPECT_TRUE(walkable({0, 0, 0})) << "a switched-off obstacle carves nothing";
    s.setActive(true);
    // Switching the shelf on does not touch the finished mesh; the same query changes its answer
    // only after the bake that follows.
    EXPECT_TRUE(walkable({0, 0, 0})) << "changes wait for the next bake";
    world().bake();
    EXPECT_FALSE(walkable({0, 0, 0}));
    s.getComponent<NavGeometry>()->setEnabled(false);
    world().bake();
    // Disabling just the component has the same effect as switching off its whole object.
    EXPECT_TRUE(walkable({0, 0, 0}));
}

TEST_F(NavTest, GeometryChangeSinceBakeCountsSwitchingNotMoving) {
    GameObject& f = floor();
    EXPECT_TRUE(world().geometryChangedSinceBake()) << "geometry that was never baked";
    GameObject& s = shelf();
    s.setActive(false);
    world().bake();
    EXPECT_FALSE(world().geometryChangedSinceBake());
    f.transform().setPosition({1, 0, 0});
    EXPECT_FALSE(world().geometryChangedSinceBake()) << "a moved box is the same geometry";
    s.setActive(true);
    EXPECT_TRUE(world().geometryChangedSinceBake());
    s.setActive(false);
    // The answer comes from comparing the live set with the baked one, not from a flag raised at
    // the first change: on and off again leaves the two equal.
    EXPECT_FALSE(world().geometryChangedSinceBake()) << "switched back within the same frame: the baked set";
    s.setActive(true);
    world().bake();
    EXPECT_FALSE(world().geometryChangedSinceBake());
}

TEST_F(NavTest, SceneLoadBakesTheScenesGeometry) {
    SceneManager::registerScene("NavFloorScene", 0, [this] {
        floor();
        shelf();
    });
    SceneManager::registerScene("NavEmptyScene", 1, [] { createObject("nothing"); });
    // No bake() is called in this test: loading the scene has to do it after the scene's function
    // has placed its geometry. Loading a scene without geometry must also drop the previous mesh.
    SceneManager::loadSceneImmediately("NavFloorScene");
    ASSERT_TRUE(world().hasMesh());
    EXPECT_FALSE(walkable({0, 0, 0}));
    EXPECT_TRUE(walkable({5, 0, 5}));
    SceneManager::loadSceneImmediately("NavEmptyScene");
    EXPECT_FALSE(world().hasMesh());
}

TEST_F(NavTest, PathGoesAroundTheObstacle) {
    floor();
    shelf();
    ASSERT_TRUE(world().bake());
    std::vector<Vec3> corners;
    ASSERT_TRUE(world().findPath({0, 0, -4}, {0, 0, 4}, corners));
    // A straight path has just its two ends; a third corner is the least that a bend round the
    // shelf needs.
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the shelf";
    EXPECT_NEAR(navtest::flatDistance(corners.back(), {0, 0, 4}), 0.0f, 0.01f);
    for (const Vec3& c : corners) EXPECT_TRUE(std::abs(c.x) > 2.0f || std::abs(c.z) > 0.5f);
}

}  // namespace
