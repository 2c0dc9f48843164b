// Pointer down, drag and up on colliders through the current camera.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Camera.h"

using namespace eng;
using testsupport::EventLog;
using testsupport::PhysicsTest;
using Events = std::vector<std::string>;

namespace {

class PointerEventsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject& cam = createObject("cam");
        cam.transform().setPosition({0, 0, -5});
        cam.addComponent<Camera>();
        money = &box("Money", {0, 0, 0}, Vec3(1));
        moneyLog = &logOn(*money);
    }
    const Vec2 centre{960, 540};
    GameObject* money = nullptr;
    EventLog* moneyLog = nullptr;
};

TEST_F(PointerEventsTest, DownDragUpGoToTheObjectUnderThePointer) {
    Input::injectMousePosition(centre);
    Input::injectMouseButton(0, true);
    frames(1);
    EXPECT_EQ(moneyLog->take(), Events{"down"});
    frames(2);
    EXPECT_EQ(moneyLog->take(), (Events{"drag", "drag"}));
    // Dragged off the object: still its drag, and its up.
    Input::injectMousePosition({10, 10});
    frames(1);
    Input::injectMouseButton(0, false);
    frames(1);
    EXPECT_EQ(moneyLog->take(), (Events{"drag", "up"}));
    frames(2);
    EXPECT_TRUE(moneyLog->take().empty());
}

TEST_F(PointerEventsTest, MissesIgnoreRaycastAndWorksWhilePaused) {
    // Pressing beside the object: nothing, and no up either.
    Input::injectMousePosition({10, 10});
    Input::injectMouseButton(0, true);
    frames(1);
    Input::injectMouseButton(0, false);
    frames(1);
    EXPECT_TRUE(moneyLog->take().empty());

    // An object on "Ignore Raycast" in front is looked through; the time scale does not matter.
    GameObject& glass = box("Glass", {0, 0, -2}, Vec3(1), kIgnoreRaycastLayer);
    EventLog& glassLog = logOn(glass);
    Time::setTimeScale(0);
    Input::injectMousePosition(centre);
    Input::injectMouseButton(0, true);
    frames(1);
    Input::injectMouseButton(0, false);
    frames(1);
    EXPECT_EQ(moneyLog->take(), (Events{"down", "up"}));
    EXPECT_TRUE(glassLog.events.empty());
}

TEST_F(PointerEventsTest, AnObjectSwitchedOffWhileHeldMissesWhatHappensMeanwhile) {
    Input::injectMousePosition(centre);
    Input::injectMouseButton(0, true);
    frames(1);
    money->setActive(false);
    frames(1);
    money->setActive(true);
    Input::injectMouseButton(0, false);
    frames(1);
    EXPECT_EQ(moneyLog->take(), (Events{"down", "up"}));  // no drag while it was off
}

TEST_F(PointerEventsTest, ADestroyedObjectGetsNothingMore) {
    // Records into a list that outlives the object.
    struct Outside : BehaviourOf<Outside> {
        Events* out = nullptr;
        void onPointerDown() override { out->push_back("down"); }
        void onPointerDrag() override { out->push_back("drag"); }
        void onPointerUp() override { out->push_back("up"); }
    };
    Events seen;
    money->addComponent<Outside>().out = &seen;
    Input::injectMousePosition(centre);
    Input::injectMouseButton(0, true);
    frames(1);
    destroy(*money);
    frames(1);
    Input::injectMouseButton(0, false);
    frames(1);
    EXPECT_EQ(seen, Events{"down"});
}

}  // namespace
