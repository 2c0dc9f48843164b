// The spawner's timing and copies, and the customers' ways through the store scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/Layers.h"
#include "game/customers/CustomerSceneTest.h"

namespace customertest {
namespace {

class AllCustomersTest : public CustomerSceneTest {
protected:
    // Game time at which the number of customers first reaches `n`, or -1 within `seconds`.
    double timeOfCustomer(size_t n, float seconds) {
        // runUntil stops at the first frame that meets the condition, so the time read next is the
        // arrival itself; the -1 of a timeout fails the EXPECT_NEAR checks it is used in.
        return runUntil(seconds, [&] { return customers().size() >= n; }) ? eng::Time::time() : -1;
    }
};

TEST_F(AllCustomersTest, SpawnsOneCustomerEveryIntervalWhileTheStoreIsOpen) {
    seedStore(20);
    stock(0, 6);
    loadGamePlay();
    EXPECT_FLOAT_EQ(spawner().spawnInterval, 16);
    openStore();
    const double first = timeOfCustomer(1, 20);
    EXPECT_NEAR(first, 16, 0.05);
    const double second = timeOfCustomer(2, 20);
    EXPECT_NEAR(second - first, 16, 0.05);
    // At the spawn point, facing as it does.
    const AiCustomer& c = *customers().back();
    EXPECT_LT(eng::distance(c.transform().position(), at("CustomerSpawnPoint")), 0.3f);
}

TEST_F(AllCustomersTest, AnAttemptWhileClosedIsDroppedAndTheNextComesAFullIntervalLater) {
    seedStore(20);
    loadGamePlay();
    engine().runSeconds(17);  // the first attempt, closed
    EXPECT_TRUE(customers().empty());
    openStore();  // at 17 s: nothing until the attempt at 32 s
    // Attempts keep their rhythm of 16, 32 and so on whether or not they succeed. A customer at
    // about 17 would mean that the dropped attempt was kept waiting, one at 33 that opening the
    // store restarted the countdown.
    EXPECT_NEAR(timeOfCustomer(1, 20), 32, 0.05);
}

TEST_F(AllCustomersTest, TheCountdownStandsStillWhilePaused) {
    seedStore(20);
    loadGamePlay();
    openStore();
    engine().runSeconds(10);
    eng::Time::setTimeScale(0);
    engine().runSeconds(30);
    EXPECT_TRUE(customers().empty());
    eng::Time::setTimeScale(1);
    // Ten seconds were used before the pause, so six are left and the customer is due at 16. A
    // countdown running through the pause would have spawned during it, a restarted one would be
    // due at 26.
    EXPECT_NEAR(timeOfCustomer(1, 10), 16, 0.05) << "game time, which stood still too";
}

TEST_F(AllCustomersTest, ACopyGetsTheSharedReferencesAndKeepsItsOwnLists) {
    seedStore(20);
    loadGamePlay();
    AiCustomer& c = *spawner().Spawn();
    const AiCustomer& t = shared();
    EXPECT_EQ(c.BillPaymentPanel, t.BillPaymentPanel);
    EXPECT_EQ(c.Giving, t.Giving);
    EXPECT_EQ(c.OKbtn, t.OKbtn);
    EXPECT_EQ(c.C50, t.C50);
    EXPECT_EQ(c.lookAt, t.lookAt);
    EXPECT_EQ(c.CounterProducts, t.CounterProducts);
    EXPECT_EQ(c.cam, t.cam);
    EXPECT_EQ(c.DollarAnim, t.DollarAnim);
    for (int i = 0; i < AiCustomer::kTargets; ++i) EXPECT_EQ(c.Target[size_t(i)], t.Target[size_t(i)]) << i;
    ASSERT_TRUE(c.Target[AiCustomer::kTargetQueue]);
    EXPECT_EQ(c.Target[AiCustomer::kTargetQueue]->gameObject().name(), "QueueSpot3");
    // Two empty references are equal as well, so the comparisons above prove something only if the
    // template's are filled.
    EXPECT_TRUE(c.cam && c.BillPaymentPanel && c.ScreenPrice2 && c.N1) << "the template holds every reference";

    // The model's own values stay, and the copy's lists are its own.
    EXPECT_EQ(c.CashProducts, game::layers::mask(game::layers::CounterProduct));
    EXPECT_FLOAT_EQ(c.rotationSpeed, 5);
    ASSERT_EQ(c.HoldProValue.size(), 2u);
    // Written after the copy was made: if the lists were shared with a model, Apple or product 0
    // would turn up there in the loop below.
    c.HoldProValue[0] = "Apple";
    c.PPList.push_back(0);
    for (const eng::Ref<eng::GameObject>& model : spawner().Customers) {
        const AiCustomer& m = *model->getComponent<AiCustomer>();
        EXPECT_EQ(m.HoldProValue[0], "");
        EXPECT_TRUE(m.PPList.empty());
    }
    EXPECT_FALSE(object("TemplateCustomer").activeInHierarchy()) << "the template never walks";
}

// ---- the customers' ways

class CustomerWaysTest : public CustomerSceneTest {
protected:
    eng::NavigationWorld& nav() { return engine().service<eng::NavigationWorld>(); }

    // The path a customer walks from one point to another, as straight pieces on the floor.
    std::vector<Vec3> path(Vec3 from, Vec3 to) {
        std::vector<Vec3> corners;
        // Success does not mean that the goal was reached: for a goal that is closed off, findPath
        // still returns true and the last corner is where the way ends.
        EXPECT_TRUE(nav().findPath(from, to, corners));
        return corners;
    }
    // The trigger volumes a customer's body touches along the path, in the order first touched.
    std::vector<std::string> volumesOnPath(const std::vector<Vec3>& corners) {
        static const char* kVolumes[] = {"Storein", "Storeout", "racksEnter1", "racksEnter2", "racksEnter3"};
        std::vector<std::string> touched;
        // Keeps the first touch only, so a volume entered twice shows once in the result.
        auto touch = [&](const std::string& name) {
            if (std::find(touched.begin(), touched.end(), name) == touched.end()) touched.push_back(name);
        };
        for (size_t i = 1; i < corners.size(); ++i)
            for (float t = 0; t <= 1; t += 0.01f) {
                // Each piece is sampled at hundredths of its length. A volume is at least 0.6 wide
                // once the body's radius is added, so a straight crossing cannot fall between
                // samples on pieces up to 60 units long.
                const Vec3 p = glm::mix(corners[i - 1], corners[i], t);
                for (const char* v : kVolumes)
                    if (inside(object(v), p)) touch(v);
                // A queue spot's trigger volume is a child object, so the child is tested but
                // reported under the spot's name.
                for (const char* spot : {"QueueSpot3", "QueueSpot2", "CounterSpot"})
                    if (inside(object(spot).transform().child(game::CheckPoint::Spot::Volume)->gameObject(), p))
                        touch(spot);
            }
        return touched;
    }
    // Whether a customer (radius 0.3) standing at floor point p overlaps the box volume.
    static bool inside(const eng::GameObject& volume, Vec3 p) {
        const auto* box = volume.getComponent<eng::BoxCollider>();
        // The half size grows by the body's radius on x and z, which turns the overlap into a
        // point test: a box 2 wide is touched within 1.3 of its centre. The box is taken as lying
        // along the axes, and height is ignored.
        const Vec3 c = volume.transform().position(), h = box->size() * 0.5f + Vec3{0.3f, 0, 0.3f};
        return std::abs(p.x - c.x) < h.x && std::abs(p.z - c.z) < h.z;
    }
    using Names = std::vector<std::string>;
};

TEST_F(CustomerWaysTest, BelowLevel10CustomersWalkInByTheGateToAreaAQueueAndLeaveByTheExitDoor) {
    seedStore(20);
    loadGamePlay();
    frames(2);
    EXPECT_FALSE(nav().geometryChangedSinceBake()) << "the racks and the partition of the back room are in the mesh";
    EXPECT_EQ(volumesOnPath(path(at("CustomerSpawnPoint"), at("AreaAPoint"))), (Names{"Storein", "racksEnter1"}));
    EXPECT_EQ(volumesOnPath(path(at("AreaAPoint"), at("QueueSpot3"))), (Names{"racksEnter1", "QueueSpot3"}));
    // Out by the exit door, through no queue spot but its own.
    EXPECT_EQ(volumesOnPath(path(at("CounterSpot"), at("CustomerExitPoint"))), (Names{"CounterSpot", "Storeout"}));
    // The back room is closed off: no way to area C's point.
    const std::vector<Vec3> toFridge = path(at("CustomerSpawnPoint"), at("AreaCPoint"));
    // AreaCPoint hangs 1 above the floor while the path lies on it, so the height is taken off
    // first. The way then ends more than 3 short of the point.
    EXPECT_GT(eng::distance(toFridge.back(), at("AreaCPoint") - Vec3{0, 1, 0}), 3);
}

TEST_F(CustomerWaysTest, FromLevel10TheBackRoomOpensAndEachAreaIsReachedThroughItsOwnVolumeOnly) {
    seedStore(25);
    GlobalValues::LevelCounter = 10;
    GlobalValues::Rack3GV = 1;
    GlobalValues::Rack4GV = 1;
    loadGamePlay();
    frames(2);
    EXPECT_FALSE(object("WallCenter").activeInHierarchy());
    EXPECT_FALSE(nav().geometryChangedSinceBake());
    // The match is exact, so passing through another area's volume on the way fails too.
    EXPECT_EQ(volumesOnPath(path(at("CustomerSpawnPoint"), at("AreaBPoint"))), (Names{"Storein", "racksEnter2"}));
    EXPECT_EQ(volumesOnPath(path(at("CustomerSpawnPoint"), at("AreaCPoint"))), (Names{"Storein", "racksEnter3"}));
    for (const char* area : {"AreaBPoint", "AreaCPoint"}) {
        // Only the end of the way and the absence of CounterSpot are fixed; the volumes passed
        // between may vary.
        const Names way = volumesOnPath(path(at(area), at("QueueSpot3")));
        EXPECT_EQ(way.back(), "QueueSpot3") << area;
        EXPECT_EQ(std::count(way.begin(), way.end(), "CounterSpot"), 0) << area;
    }
}

TEST_F(CustomerWaysTest, TheMeshIsBakedAgainWhenObstaclesAreSwitchedDuringPlay) {
    seedStore(20);
    loadGamePlay();
    frames(2);
    const Vec3 rack = object("FruitsRack").transform().position();
    Vec3 onMesh;
    EXPECT_FALSE(nav().samplePosition(rack, 0.2f, onMesh)) << "the owned rack is an obstacle";
    // Switching the rack off changes the obstacles; one frame is enough for the new bake, and the
    // same point then has mesh within 0.2.
    object("FruitsRack").setActive(false);
    frames(1);
    EXPECT_TRUE(nav().samplePosition(rack, 0.2f, onMesh)) << "baked again without it";
}

}  // namespace
}  // namespace customertest
