/*
 * Checks how the level HUD turns the tutorial step and the saved counters into a level number, a
 * task line, a progress bar and level-up panels. A test seeds GlobalValues, loads a small scene
 * that builds just the HUD, runs a frame and reads the widgets back through the LevelSystem
 * singleton. Up to step 24 the step and its counters decide what is shown; from step 25 earned
 * points are measured against a goal that grows with each level. Counters have to be set before
 * the scene is loaded wherever the first frame's result is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "game/common/GlobalValues.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/store/LevelSystem.h"
#include "support/EngineTest.h"

using game::GlobalValues;
using game::LevelSystem;

namespace {

// These lines are compared exactly, colour tags included. By step they are T0 for 0, T1 for 2 and
// 3, T2 for 4 and 5, T3 from 6 to 11, T4 from 12 to 16, and then one line each for 17, 18, 19, 20
// and 21.
constexpr const char* T0 = "First Buy the <color=#FFB100>Super Maket.</color>";
constexpr const char* T1 = "Clean the Store <color=#FFB100>Garabge.</color>";
constexpr const char* T2 = "Clean the Store <color=#FFB100>Windows.</color>";
constexpr const char* T3 = "Order the <color=#FFB100>Racks.</color>";
constexpr const char* T4 = "Order the <color=#FFB100>Grocery.</color>";
constexpr const char* T5 = "Place the <color=#FFB100>Products</color> in Racks";
constexpr const char* T6 = "Set the Product <color=#FFB100>Price.</color>";
constexpr const char* T7 = "Open the <color=#FFB100>Store.</color>";
constexpr const char* T8 = "Stand at the <color=#FFB100>Counter.</color>";
constexpr const char* T9 = "Deal atleast <color=#FFB100> 3 Customers.</color>";

// The level HUD as the store scene builds it, with two garbage bag templates standing in for the
// store floor's.
class LevelSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The callback runs again on every load, so each start() gets a freshly built HUD and a
        // new LevelSystem.
        eng::SceneManager::registerScene("LevelTest", 92, [] {
            game::SceneIndex index;
            game::gameplay::buildHud(index);
            game::gameplay::buildLevelHud(index);
            for (const char* name : {"Garbage1", "Garbage2"}) {
                eng::GameObject& bag = eng::createObject(name);
                bag.setTag("Garbage");
                bag.transform().setPosition({96, 1, -60});
                // The templates stay inactive, so activeBags never counts them; only a bag that a
                // level-up brings out is counted.
                bag.setActive(false);
                index.add(bag);
            }
            game::gameplay::wireHud(index);
        });
    }

    // The step is written before the load because the HUD reads it in its first frame. The helpers
    // below use the singleton unchecked and work only after this.
    void start(float step) {
        GlobalValues::TutorialStart = step;
        eng::SceneManager::loadSceneImmediately("LevelTest");
        frames(1);
        ASSERT_TRUE(LevelSystem::instance);
    }
    LevelSystem& ls() { return *LevelSystem::instance; }
    std::string level() { return ls().LevelText->text(); }
    std::string task() { return ls().Task1->text(); }
    float slider() { return ls().LevelSlider->value(); }
    bool panelUp() { return ls().LevelUpPanel->activeSelf(); }
    int activeBags() {
        int n = 0;
        for (eng::GameObject* o : engine().allObjects())
            if (o->compareTag("Garbage") && o->activeInHierarchy()) ++n;
        return n;
    }
};

// Level 0 is the text the scene was built with, still unchanged at step 0. Moving to step 1 fills
// half the bar.
TEST_F(LevelSystemTest, FreshGameShowsTheFirstTaskAndTheScenesLevel) {
    start(0);
    EXPECT_EQ(task(), T0);
    EXPECT_EQ(level(), "0");
    EXPECT_TRUE(ls().TaskPanel->activeSelf());
    GlobalValues::TutorialStart = 1;
    frames(1);
    EXPECT_EQ(slider(), 50);
    EXPECT_EQ(ls().PointText->text(), "50");
}

TEST_F(LevelSystemTest, TaskPanelIsShownAtStartUpToStepTwentyOne) {
    for (float s : {21.0f, 22.0f, 25.0f}) {
        start(s);
        EXPECT_EQ(ls().TaskPanel->activeSelf(), s <= 21) << s;
    }
}

// The panel comes up in the frame run by start() and lasts about 100 frames: it is still there 99
// frames later and gone after 101.
TEST_F(LevelSystemTest, FirstFrameAtStepTwoPopsLevelOne) {
    start(2);
    EXPECT_EQ(level(), "1");
    EXPECT_EQ(task(), T1);
    EXPECT_EQ(slider(), 0);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(ls().LevelNo->text(), "1");
    frames(99);
    EXPECT_TRUE(panelUp());
    frames(2);
    EXPECT_FALSE(panelUp());
    frames(10);
    EXPECT_FALSE(panelUp());
}

// Progress comes from the step plus the counter that belongs to it. At step 17 a placed item is
// worth 10, so 3 items give 30 and 5 give 50. At step 5 three newspapers give 70 and four give 85.
// At step 21 the customers served give 30, 60 and 80.
TEST_F(LevelSystemTest, TutorialTableByStepAndCounters) {
    struct Case {
        float step;
        float crate;
        float news;
        int served;
        const char* level;
        const char* task;
        float progress;
    };
    const Case cases[] = {
        {3, 0, 0, 0, "1", T1, 0},     {4, 0, 0, 0, "1", T2, 20},    {5, 0, 3, 0, "1", T2, 70},
        {5, 0, 4, 0, "1", T2, 85},    {7, 0, 0, 0, "2", T3, 10},    {11, 0, 0, 0, "2", T3, 50},
        {12, 0, 0, 0, "2", T4, 60},   {16, 0, 0, 0, "2", T4, 95},   {17, 3, 0, 0, "3", T5, 30},
        {17, 5, 0, 0, "3", T5, 50},   {18, 0, 0, 0, "3", T6, 60},   {18, 1, 0, 0, "3", T6, 70},
        {18, 4, 0, 0, "3", T6, 60},   {19, 4, 0, 0, "3", T7, 90},   {21, 0, 0, 0, "4", T9, 30},
        {21, 0, 0, 1, "4", T9, 60},   {21, 0, 0, 2, "4", T9, 80},
    };
    for (const Case& c : cases) {
        // All three counters are written for each row, so nothing is carried over from the row
        // before.
        GlobalValues::Crate = c.crate;
        GlobalValues::NewspaperInBin = c.news;
        GlobalValues::CusCountLvl = c.served;
        start(c.step);
        GlobalValues::TutorialStart = c.step;  // the hub's resume turns 5 into 4
        frames(1);
        EXPECT_EQ(level(), c.level) << "step " << c.step;
        EXPECT_EQ(task(), c.task) << "step " << c.step;
        EXPECT_EQ(slider(), c.progress) << "step " << c.step << " crate " << c.crate;
        EXPECT_EQ(ls().PointText->text(), std::to_string(int(c.progress))) << "step " << c.step;
    }
}

// Step 5 is set after starting at 4, because a start at step 5 is turned back to 4. The fifth
// newspaper fills the bar to 100 and shows level 2; step 6 then empties it for the next task.
TEST_F(LevelSystemTest, FiveBinnedNewspapersPopLevelTwoThenStepSixRestartsTheBar) {
    start(4);
    GlobalValues::NewspaperInBin = 5;
    GlobalValues::TutorialStart = 5;
    frames(1);
    EXPECT_EQ(level(), "2");
    EXPECT_EQ(slider(), 100);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(ls().LevelNo->text(), "2");
    GlobalValues::TutorialStart = 6;
    frames(1);
    EXPECT_EQ(slider(), 0);
    EXPECT_EQ(task(), T3);
}

// The panel must close after its 100 frames although the step has not changed, which shows that it
// is raised once per step and not once per frame.
TEST_F(LevelSystemTest, LevelPanelsOfStepsSeventeenAndTwentyPopOnce) {
    struct Case {
        float step;
        const char* level;
        const char* task;
    };
    for (Case c : {Case{17, "3", T5}, Case{20, "4", T8}}) {
        start(c.step);
        EXPECT_EQ(level(), c.level);
        EXPECT_EQ(task(), c.task);
        EXPECT_EQ(slider(), 0);
        EXPECT_TRUE(panelUp());
        EXPECT_EQ(ls().LevelNo->text(), c.level);
        frames(101);
        EXPECT_FALSE(panelUp());
        EXPECT_EQ(slider(), 0);
    }
}

// Three customers served at step 24 move the step to 25 in the same frame. The bar changes from a
// percentage to points, with the first goal of 150 as its maximum.
TEST_F(LevelSystemTest, ThirdCustomerEndsTheTutorialAndLevelsTakeOver) {
    start(23);
    GlobalValues::TutorialStart = 24;
    GlobalValues::CusCountLvl = 3;
    frames(1);
    EXPECT_EQ(GlobalValues::TutorialStart, 25.0f);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(ls().LevelNo->text(), "5");
    EXPECT_EQ(level(), "5");  // LevelCounter's default
    EXPECT_EQ(ls().TotalPointText->text(), "150");
    EXPECT_EQ(ls().LevelSlider->maxValue(), 150);
    EXPECT_EQ(int(GlobalValues::SetMaxforSlider), 1);
    EXPECT_EQ(ls().PointText->text(), "0");
}

// The pop-up and the level text come from different sources: three served customers raise the
// panel with a fixed 5, while the text shows the saved level 8.
TEST_F(LevelSystemTest, AReloadWithThreeCustomersServedPopsFiveAgain) {
    GlobalValues::CusCountLvl = 3;
    GlobalValues::LevelCounter = 8;
    start(25);
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(ls().LevelNo->text(), "5");
    EXPECT_EQ(GlobalValues::TutorialStart, 25.0f);
    EXPECT_EQ(level(), "8");
}

TEST_F(LevelSystemTest, PointsBelowTheGoalShowOnTheBar) {
    GlobalValues::LevelPoints = 40;
    start(25);
    EXPECT_EQ(slider(), 40);
    EXPECT_EQ(ls().PointText->text(), "40");
    EXPECT_EQ(ls().TotalPointText->text(), "150");
    EXPECT_EQ(level(), "5");
    EXPECT_FALSE(panelUp());
}

TEST_F(LevelSystemTest, ReachingTheGoalRaisesTheLevelAndDropsABag) {
    GlobalValues::LevelPoints = 140;
    start(25);
    // Taken as a baseline so the check depends only on the bag added by the level-up.
    const int bags = activeBags();
    // 157 passes the goal of 150: level 5 becomes 6, the points return to 0 and not to 7, and the
    // goal rises by 50 to 200.
    GlobalValues::LevelPoints = 150 + 7;  // points above the goal are dropped
    frames(1);
    EXPECT_EQ(int(GlobalValues::LevelCounter), 6);
    EXPECT_EQ(int(GlobalValues::LevelPoints), 0);
    EXPECT_EQ(int(GlobalValues::TotalLevelPoints), 200);
    EXPECT_EQ(level(), "6");
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(ls().LevelNo->text(), "6");
    EXPECT_EQ(ls().TotalPointText->text(), "200");
    EXPECT_EQ(ls().LevelSlider->maxValue(), 200);
    EXPECT_EQ(activeBags(), bags + 1);
    frames(1);
    EXPECT_EQ(ls().PointText->text(), "0");
    EXPECT_EQ(activeBags(), bags + 1);  // one level-up per goal
    frames(100);
    EXPECT_FALSE(panelUp());
}

// The goal is set above the points so that no level-up happens. Only the points text is shortened,
// 1500 to 1.50k; the bar keeps the raw value and the goal text stays 2000.
TEST_F(LevelSystemTest, LargePointsShowInThousands) {
    GlobalValues::TotalLevelPoints = 2000;
    GlobalValues::LevelPoints = 1500;
    start(25);
    EXPECT_EQ(ls().PointText->text(), "1.50k");
    EXPECT_EQ(slider(), 1500);
    EXPECT_EQ(ls().TotalPointText->text(), "2000");
}

TEST_F(LevelSystemTest, ASecondLevelSystemRemovesItself) {
    start(0);
    // Kept in a Ref to show that the first instance survives. The newcomer takes its whole object
    // with it, which extraRef detects.
    eng::Ref<LevelSystem> first = LevelSystem::instance;
    eng::GameObject& extra = eng::createObject("ExtraLevels");
    eng::Ref<eng::GameObject> extraRef = extra;
    extra.addComponent<LevelSystem>();
    frames(1);
    EXPECT_EQ(LevelSystem::instance.get(), first.get());
    EXPECT_FALSE(extraRef);
}

}  // namespace
