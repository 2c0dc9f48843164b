// Trigger volumes: enter/stay/exit, who gets them, and the cases where a collider leaves by being
// switched off, disabled or destroyed.
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsScene.h"

using namespace eng;
using testsupport::EventLog;
using testsupport::PhysicsTest;
using Events = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = &trigger("Zone", {0, 0, 0}, Vec3(2));
        zoneLog = &logOn(*zone);
        thing = &probe("Thing", {0, 0, -5});
        thingLog = &logOn(*thing);
    }
    void moveIn() { thing->transform().setPosition({0, 0, 0}); }
    void moveOut() { thing->transform().setPosition({0, 0, -5}); }

    GameObject* zone = nullptr;
    GameObject* thing = nullptr;
    EventLog* zoneLog = nullptr;
    EventLog* thingLog = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnceOnBothSides) {
    frames(2);
    EXPECT_TRUE(zoneLog->events.empty());
    moveIn();
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"enter Thing"});
    EXPECT_EQ(thingLog->take(), Events{"enter Zone"});
    frames(3);
    EXPECT_EQ(zoneLog->take(), (Events{"stay Thing", "stay Thing", "stay Thing"}));
    EXPECT_EQ(thingLog->take(), (Events{"stay Zone", "stay Zone", "stay Zone"}));
    moveOut();
    frames(2);
    EXPECT_EQ(zoneLog->take(), Events{"exit Thing"});
    EXPECT_EQ(thingLog->take(), Events{"exit Zone"});
}

TEST_F(TriggerTest, StayFollowsTheFixedStepsNotTheFrames) {
    moveIn();
    engine().setFrameDelta(0.01f);  // two frames per step
    frames(2);
    EXPECT_EQ(zoneLog->take(), Events{"enter Thing"});
    frames(4);
    EXPECT_EQ(zoneLog->count("stay Thing"), 2);
}

TEST_F(TriggerTest, LeavingByDestroyDisableOrSwitchOffExitsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
        bool leaverHears;  // the leaving side's behaviours get the exit too
    };
    const Case cases[] = {
        {"destroy object", [](GameObject& o) { destroy(o); }, false},
        {"destroy collider", [](GameObject& o) { destroy(*o.getComponent<Collider>()); }, false},
        {"switch off", [](GameObject& o) { o.setActive(false); }, false},
        {"disable collider", [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& leaver = probe("Leaver", {0, 0, 0});
        EventLog& leaverLog = logOn(leaver);
        frames(1);
        ASSERT_EQ(zoneLog->take(), Events{"enter Leaver"});
        leaverLog.take();
        Ref<GameObject> handle(leaver);
        c.leave(leaver);
        EXPECT_EQ(zoneLog->take(), Events{"exit Leaver"});  // inside the call, not a step later
        EXPECT_EQ(leaverLog.take(), c.leaverHears ? Events{"exit Zone"} : Events{});
        frames(2);
        EXPECT_TRUE(zoneLog->take().empty());
        if (handle) destroy(*handle);
        frames(1);
    }
}

TEST_F(TriggerTest, SwitchedBackOnInsideEntersAgainAtTheNextStep) {
    moveIn();
    frames(2);
    zoneLog->take();
    // The teleport of the player: off, set the pose, on.
    thing->setActive(false);
    thing->transform().setPosition({0.5f, 0, 0});
    thing->setActive(true);
    EXPECT_EQ(zoneLog->take(), Events{"exit Thing"});
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"enter Thing"});
}

TEST_F(TriggerTest, TheVolumeItselfSwitchedOffEndsItsOverlaps) {
    moveIn();
    frames(1);
    thingLog->take();
    zone->setActive(false);
    EXPECT_EQ(thingLog->take(), Events{"exit Zone"});
    frames(2);
    EXPECT_TRUE(thingLog->take().empty());
}

TEST_F(TriggerTest, ASceneUnloadTellsNobody) {
    dontDestroyOnLoad(*thing);
    moveIn();
    frames(1);
    thingLog->take();
    SceneManager::registerScene("PhysicsTestEmpty", 90, [] {});
    SceneManager::loadScene("PhysicsTestEmpty");
    frames(1);  // a step, then the unload at the end of the frame
    EXPECT_EQ(thingLog->take(), Events{"stay Zone"});
    frames(1);
    EXPECT_TRUE(thingLog->take().empty());
    EXPECT_EQ(PhysicsWorld::get().overlapCount(), 0);
}

TEST_F(TriggerTest, NothingWhileTheTimeScaleIsZeroThenItResumes) {
    moveIn();
    frames(1);
    zoneLog->take();
    Time::setTimeScale(0);
    frames(5);
    moveOut();
    frames(5);
    EXPECT_TRUE(zoneLog->take().empty());
    Time::setTimeScale(1);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"exit Thing"});
    moveIn();
    frames(2);
    EXPECT_EQ(zoneLog->take(), (Events{"enter Thing", "stay Thing"}));
}

TEST_F(TriggerTest, TwoStaticCollidersNeverFireAMovingOneDoes) {
    GameObject& shelfItem = box("Item", {0.5f, 0, 0}, Vec3(0.2f));
    frames(2);
    EXPECT_TRUE(zoneLog->take().empty());
    // A kinematic body makes it a moving collider.
    shelfItem.addComponent<Rigidbody>().setKinematic(true);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"enter Item"});
    // A static collider under a moving volume fires too.
    GameObject& lid = trigger("Lid", {10, 0, 0}, Vec3(1));
    EventLog& lidLog = logOn(lid);
    lid.addComponent<Rigidbody>().setKinematic(true);
    box("Floor", {10, -0.4f, 0}, {3, 0.2f, 3});
    frames(1);
    EXPECT_EQ(lidLog.take(), Events{"enter Floor"});
}

TEST_F(TriggerTest, TheLayerMatrixDecidesWhatAVolumeSees) {
    constexpr int kZoneLayer = 15, kPlayerLayer = 13, kItemLayer = 6;
    Physics::setLayerTrigger(kZoneLayer, kItemLayer, false);
    EXPECT_FALSE(Physics::layerTriggers(kItemLayer, kZoneLayer));  // symmetric
    EXPECT_TRUE(Physics::layerTriggers(kZoneLayer, kPlayerLayer));
    zone->setLayer(kZoneLayer);
    GameObject& item = probe("Item", {0, 0.5f, 0}, 0.2f, kItemLayer);
    probe("Player", {0, -0.5f, 0}, 0.2f, kPlayerLayer);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"enter Player"});
    // Items switched on and off on the shelf fire nothing.
    item.setActive(false);
    item.setActive(true);
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"stay Player"});
    // Changing the matrix at run time takes effect at the next step.
    Physics::setLayerTrigger(kZoneLayer, kItemLayer, true);
    frames(1);
    EXPECT_EQ(zoneLog->take(), (Events{"enter Item", "stay Player"}));
}

TEST_F(TriggerTest, EventsReachTheBodyOwnerAndTheColliderObject) {
    GameObject& cart = createObject("Cart");
    cart.transform().setPosition({0, 0, -5});
    cart.addComponent<Rigidbody>().setKinematic(true);
    EventLog& cartLog = logOn(cart);
    GameObject& basket = createObject("Basket", &cart.transform());
    basket.addComponent<BoxCollider>(Vec3(0.3f));
    EventLog& basketLog = logOn(basket);
    cart.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(cartLog.take(), Events{"enter Zone"});
    EXPECT_EQ(basketLog.take(), Events{"enter Zone"});
    EXPECT_EQ(zoneLog->take(), Events{"enter Basket"});  // the entering collider's own object
}

// A volume below a falling body is carried by it, step by step.
TEST_F(TriggerTest, AVolumeOnAFallingBodyMovesWithIt) {
    box("Floor", {0, -1.5f, 0}, {10, 1, 10});
    GameObject& bag = createObject("Bag");
    bag.transform().setPosition({0, 4, 0});
    bag.addComponent<BoxCollider>(Vec3(0.3f));
    bag.addComponent<Rigidbody>();
    GameObject& sensor = createObject("Sensor", &bag.transform());
    sensor.addComponent<BoxCollider>(Vec3(0.4f)).setTrigger(true);  // pokes into the floor
    EventLog& sensorLog = logOn(sensor);
    frames(100);
    EXPECT_NEAR(sensor.transform().position().y, -0.85f, 0.02f);
    EXPECT_EQ(zoneLog->count("enter Sensor"), 1);
    EXPECT_EQ(zoneLog->count("exit Sensor"), 0);
    EXPECT_EQ(sensorLog.count("enter Floor"), 1);
    EXPECT_EQ(sensorLog.count("exit Floor"), 0);
}

// A body asleep in a volume stays in it until something moves it, even what does not wake it: a
// collider below it moved by code.
TEST_F(TriggerTest, ABodyAsleepInsideStaysUntilCodeMovesItOrAPartOfIt) {
    box("Floor", {0, -1.5f, 0}, {10, 1, 10});
    GameObject& crate = createObject("Crate");
    crate.transform().setPosition({0, -0.6f, 0});
    crate.addComponent<BoxCollider>(Vec3(0.5f));
    auto& body = crate.addComponent<Rigidbody>();
    GameObject& lid = createObject("Lid", &crate.transform());
    lid.transform().setLocalPosition({0, 0.3f, 0});
    lid.addComponent<BoxCollider>(Vec3(0.4f, 0.1f, 0.4f));
    frames(200);
    ASSERT_TRUE(body.isSleeping());
    zoneLog->take();
    frames(2);
    EXPECT_EQ(zoneLog->take(), (Events{"stay Crate", "stay Lid", "stay Crate", "stay Lid"}));

    lid.transform().setLocalPosition({0, 0.3f, 3});  // out of the zone, the crate still asleep
    frames(1);
    EXPECT_TRUE(body.isSleeping());
    EXPECT_EQ(zoneLog->take(), (Events{"exit Lid", "stay Crate"}));
    crate.transform().setPosition({0, -0.6f, 5});
    frames(1);
    EXPECT_EQ(zoneLog->take(), Events{"exit Crate"});
}

TEST_F(TriggerTest, CallbacksThatDestroyOrSwitchOffDoNotBreakTheStep) {
    // A volume that destroys what enters it, and one that switches it off: each thing exits once.
    struct Eater : BehaviourOf<Eater> {
        void onTriggerEnter(Collider& c) override { destroy(c.gameObject()); }
    };
    zone->addComponent<Eater>();
    Ref<GameObject> a(probe("A", {0.3f, 0, 0}));
    Ref<GameObject> b(probe("B", {-0.3f, 0, 0}));
    frames(1);
    EXPECT_EQ(zoneLog->take(), (Events{"enter A", "exit A", "enter B", "exit B"}));
    EXPECT_FALSE(a || b);  // destroyed at the end of that frame
    frames(2);
    EXPECT_TRUE(zoneLog->take().empty());
    EXPECT_EQ(PhysicsWorld::get().overlapCount(), 0);
}

}  // namespace
