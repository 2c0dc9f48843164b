/*
 * Records lifecycle callbacks as strings and compares their order across activation, frames, scene
 * loads and destruction. Probe components write through record() into the vector that gEvents
 * points at, which the fixture sets for the length of each test. Scene cases register a builder
 * function, load by name and then run frames to see when creation, start and removal happen.
 */
#include <gtest/gtest.h>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Points at the running test's event list and is null outside it; record() then drops the event.
std::vector<std::string>* gEvents = nullptr;
void record(const std::string& e) {
    if (gEvents) gEvents->push_back(e);
}

// The label can only be changed once addComponent has returned, so callbacks that run before that
// are recorded under "p".
struct Probe : BehaviourOf<Probe> {
    std::string label = "p";
    void onCreate() override { record(label + ":create"); }
    void onEnable() override { record(label + ":enable"); }
    void onDisable() override { record(label + ":disable"); }
    void onStart() override { record(label + ":start"); }
    void onUpdate() override { record(label + ":update"); }
};
// Early and Late inherit the recording callbacks but are types of their own, so each can have its
// own place in the execution order table.
struct Early : BehaviourOf<Early, Probe> {};
struct Late : BehaviourOf<Late, Probe> {};

// Destroys its own object when another instance already exists, as singletons do.
struct Single : BehaviourOf<Single> {
    // Static, so it outlives a single test; a test that relies on it being empty has to reset it
    // first.
    static inline Ref<Single> instance;
    bool started = false;
    void onCreate() override {
        if (instance) {
            destroy(gameObject());
            // destroy() does not end this call, and the object exists until the frame ends.
            // Without the return, the duplicate would overwrite the instance.
            return;
        }
        instance = this;
    }
    void onStart() override { started = true; }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents = &events;
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so callbacks during teardown don't add to the
        // list.
        gEvents = nullptr;
        EngineTest::TearDown();
        // The order table is shared by the whole program; entries left here would reorder later
        // tests.
        ExecutionOrder::clear();
    }
    std::vector<std::string> events;
};

// Adding to an inactive object runs no callback. Create and enable come inside setActive(true),
// start comes in the next frame just before the first update, and a second switch-on brings enable
// but not another create.
TEST_F(LifecycleTest, CreationRunsInsideSwitchOnAndStartAtNextFrame) {
    GameObject& o = createObject("o");
    o.setActive(false);
    o.addComponent<Probe>();
    EXPECT_TRUE(events.empty());
    o.setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:create", "p:enable"}));
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"p:create", "p:enable", "p:start", "p:update"}));
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(events.back(), "p:enable");
    EXPECT_EQ(std::count(events.begin(), events.end(), "p:create"), 1);
}

TEST_F(LifecycleTest, ExecutionOrderTableOrdersStartsAndUpdates) {
    ExecutionOrder::set<Early>(-10);
    ExecutionOrder::set<Late>(10);
    // Added in the reverse of the expected order, so creation order alone can't produce the
    // result. The plain Probe has no entry and runs between -10 and 10.
    createObject("a").addComponent<Late>().label = "late";
    createObject("b").addComponent<Probe>().label = "mid";
    createObject("c").addComponent<Early>().label = "early";
    // Drops what was recorded while the components were added, leaving only the frame's starts and
    // updates.
    events.clear();
    frames(1);
    // The three starts come before the first update; starts and updates are not interleaved per
    // object.
    EXPECT_EQ(events, (std::vector<std::string>{"early:start", "mid:start", "late:start", "early:update",
                                                "mid:update", "late:update"}));
}

TEST_F(LifecycleTest, SceneCreatesEverythingBeforeAnyStartAndDuplicateGetsNoStart) {
    Single::instance = nullptr;
    SceneManager::registerScene("Two", 0, [] {
        createObject("first").addComponent<Single>();
        createObject("second").addComponent<Single>();
        GameObject& p = createObject("probe");
        p.addComponent<Probe>();
    });
    SceneManager::loadSceneImmediately("Two");
    // Checked before a frame runs: the scene is fully built, yet nothing has started.
    EXPECT_EQ(events, (std::vector<std::string>{"p:create", "p:enable"}));
    frames(1);
    ASSERT_TRUE(Single::instance);
    EXPECT_EQ(Single::instance->gameObject().name(), "first");
    EXPECT_TRUE(Single::instance->started);
    // The duplicate destroyed itself during creation and is gone once the frame has ended.
    EXPECT_EQ(findObject("second"), nullptr);
}

TEST_F(LifecycleTest, HandleReadsEmptyAfterTheFrameOfDestruction) {
    GameObject& o = createObject("doomed");
    Probe& p = o.addComponent<Probe>();
    Ref<GameObject> obj = o;
    Ref<Probe> comp = p;
    frames(1);
    // From here on even a disable would be recorded, so the empty list at the end covers onDisable
    // as well as onUpdate.
    events.clear();
    destroy(o);
    EXPECT_TRUE(obj);  // still there until the frame ends
    destroy(o);        // twice is harmless
    frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(events.empty()) << "a destroyed object gets no callbacks";
    // A new object in the recycled slot is not reachable through the old handle.
    GameObject& fresh = createObject("fresh");
    EXPECT_FALSE(obj);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsAndKeepsSurvivors) {
    SceneManager::registerScene("A", 0, [] {
        createObject("a-object");
        // Marked to outlive its scene, so loading B removes a-object but not this one.
        dontDestroyOnLoad(createObject("survivor"));
    });
    SceneManager::registerScene("B", 1, [] { createObject("b-object"); });
    SceneManager::loadSceneImmediately("A");
    Ref<GameObject> a = findObject("a-object");
    SceneManager::loadScene("B");
    EXPECT_TRUE(a) << "a load takes effect at the end of the frame";
    frames(1);
    EXPECT_FALSE(a);
    EXPECT_NE(findObject("survivor"), nullptr);
    EXPECT_NE(findObject("b-object"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
}

TEST_F(LifecycleTest, AsyncLoadKeepsOldSceneRunningAndCallsBackAfterCreation) {
    SceneManager::registerScene("Old", 0, [] { createObject("old"); });
    SceneManager::registerScene("New", 1, [] { createObject("new").addComponent<Probe>(); });
    SceneManager::loadSceneImmediately("Old");
    // The load takes two frames: after one the old scene is still there, after three the new one
    // has replaced it.
    SceneManager::setAsyncFrames(2);
    AsyncLoad load = SceneManager::loadSceneAsync("New");
    bool sawCreate = false;
    // Looks at the events at the moment of the callback. Had it come before the new scene was
    // built, the list would be empty and the flag would stay false.
    load.onCompleted([&] { sawCreate = !events.empty() && events.front() == "p:create"; });
    frames(1);
    EXPECT_NE(findObject("old"), nullptr);
    EXPECT_FALSE(load.isDone());
    frames(2);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(sawCreate);
    EXPECT_EQ(findObject("old"), nullptr);
}

TEST_F(LifecycleTest, ApplicationFocusReachesLiveBehaviours) {
    struct Focus : BehaviourOf<Focus> {
        int gained = 0, lost = 0;
        void onApplicationFocus(bool f) override { (f ? gained : lost)++; }
    };
    Focus& f = createObject("f").addComponent<Focus>();
    // No frame runs before the counters are read, so the callbacks must arrive inside these calls.
    engine().sendApplicationFocus(false);
    engine().sendApplicationFocus(true);
    EXPECT_EQ(f.lost, 1);
    EXPECT_EQ(f.gained, 1);
}

}  // namespace
