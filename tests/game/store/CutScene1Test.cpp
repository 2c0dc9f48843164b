// The grocery delivery: the truck cut-scene, the drop of the ordered crates at 4 s, its end at 9.9 s,
// the crate restore at scene start, and the drop done early when the application is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SequencePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Autosave.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/CutScene1.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/LevelSystem.h"
#include "game/store/Pausebtn.h"
#include "game/store/PlaceProduct.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"
#include "support/Records.h"

using game::CutScene1;
using game::GameManager;
using game::GlobalValues;
using game::GroceryCounter;

namespace {

// Wraps the game scene's delivery: buy() places an order through the laptop's buttons,
// runToTheDrop() advances to the frame in which the crates appear, and counts() and record() read
// the result from the crate and from its saved text.
class CutScene1Test : public testsupport::GamePlayTest {
protected:
    GameManager& gm() { return *GameManager::instance; }
    CutScene1& cut() { return *CutScene1::instance; }
    // A crate is found by its place under the Grocery object, and that place equals the product's
    // index in the inventory.
    eng::GameObject& crate(int i) { return gm().Grocery->transform().child(i)->gameObject(); }
    GroceryCounter& counts(int i) { return *crate(i).getComponent<GroceryCounter>(); }
    std::string record(int i) { return testsupport::groceryRecord(i); }
    void setRecord(int i, const char* value) {
        // The index selects which product's record the next assignment writes, so it must be set
        // before the value.
        GlobalValues::GroceryIndex = i;
        GlobalValues::GroceryValue = value;
    }
    eng::SequencePlayer& sequence() { return *cut().Timeline->getComponent<eng::SequencePlayer>(); }
    // Turns the catalogue's pages until line i's card shows.
    void showCard(int i) {
        // The card's button lies two levels below its page, so the page is the parent of the
        // button's parent.
        eng::GameObject& page = gm().inventory[i].addtoCart->transform().parent()->parent()->gameObject();
        auto* next = object("NextPage").getComponent<eng::Button>();
        // At most three presses, so a page that does not come up ends in a failed check and not in
        // an endless loop.
        for (int k = 0; k < 3 && !page.activeSelf(); ++k) eng::EventSystem::current().press(*next);
        ASSERT_TRUE(page.activeSelf());
    }
    // Buys the order list `lines` (product index, crates) as the player does on the laptop.
    void buy(const std::vector<std::pair<int, int>>& lines) {
        gm().Manager->setActive(true);
        eng::EventSystem::current().pressButton(gm().mainProductsbtn);
        for (auto [i, n] : lines) {
            showCard(i);
            // A line starts at one crate, so n crates take n - 1 presses of plus: three crates
            // need two presses, one crate needs none.
            for (int k = 1; k < n; ++k) eng::EventSystem::current().pressButton(gm().inventory[i].plus);
            eng::EventSystem::current().pressButton(gm().inventory[i].addtoCart);
        }
        ASSERT_TRUE(eng::EventSystem::current().pressButton(gm().buyprobtn));
    }
    void openStoreAtLevel10() {
        // Both values must be set before the load, because the scene start acts on the saved step
        // and level.
        GlobalValues::TutorialStart = 24;
        GlobalValues::LevelCounter = 10;
        loadGamePlay();
    }
    static bool near(eng::Vec3 a, eng::Vec3 b) { return glm::length(a - b) < 1e-3f; }
    // Runs frames up to the one in which the drop happens (the crates fall from there on).
    void runToTheDrop() {
        // The loop is capped at 600 frames, so a drop that does not come fails the check below and
        // does not hang the test.
        for (int k = 0; k < 600 && gm().dropPending(); ++k) frames(1);
        ASSERT_FALSE(gm().dropPending());
    }
};

// The object of the second holder must go too, while the instance pointer stays with the first.
TEST_F(CutScene1Test, ASecondHolderRemovesItself) {
    loadGamePlay();
    CutScene1* first = CutScene1::instance.get();
    eng::GameObject& second = eng::createObject("Second");
    second.addComponent<CutScene1>();
    frames(1);
    EXPECT_EQ(first, CutScene1::instance.get());
    EXPECT_EQ(nullptr, eng::findObject("Second"));
}

TEST_F(CutScene1Test, ThePurchaseStartsTheTruckAndTheDropComesAt4Seconds) {
    openStoreAtLevel10();
    buy({{0, 1}});
    EXPECT_TRUE(cut().Vehicle->activeSelf());
    EXPECT_FALSE(cut().playerCanvas->activeSelf());
    EXPECT_FALSE(cut().MainCamera->activeSelf());
    EXPECT_TRUE(gm().BrainCamera->activeSelf());
    EXPECT_TRUE(sequence().isActiveAndEnabled());
    EXPECT_FALSE(game::LevelSystem::instance->TaskPanel->activeSelf());
    for (auto& tyre : cut().Tyres) EXPECT_TRUE(tyre->getComponent<eng::Tween>()->isPlaying());

    // Stops just short of 4 s to show that nothing has dropped yet. runToTheDrop() then finds the
    // exact frame.
    engine().runSeconds(3.9f);
    EXPECT_FALSE(crate(0).activeSelf());
    runToTheDrop();
    EXPECT_NEAR(4.0, eng::Time::time(), 0.05);
    ASSERT_TRUE(crate(0).activeSelf());
    EXPECT_TRUE(near({95.47003f, 1.61f, -190.7376f}, crate(0).transform().position()));
    // Euler angles come back in the range 0 to 360, so a turn of -16.98 reads as 343.02. Taking
    // 360 off restores the sign.
    EXPECT_NEAR(-16.98f, crate(0).transform().localEulerAngles().y - 360.0f, 1e-3f);
    EXPECT_EQ(6, counts(0).totalGrocery);
    EXPECT_EQ(1, counts(0).crateCount);
    // The record holds the name, the crates, the items and a last number that is one below the
    // shelf's Counter. One crate of six apples with none on the shelf gives "Apple 1 6 -1".
    EXPECT_EQ("Apple 1 6 -1", record(0));
    using Crate = game::GroceryCounter::Crate;
    // The item models are a fixed run of children inside the crate. A full crate of six must show
    // each of them.
    for (int k = Crate::kFirstItem; k < Crate::kFirstItem + Crate::kItems; ++k)
        EXPECT_TRUE(crate(0).transform().child(k)->gameObject().activeSelf());
    EXPECT_TRUE(log.contains("ProName[i] value is Apple 1"));
    // The truck stands at the drop points.
    EXPECT_LT(glm::length(cut().Vehicle->transform().position() - game::layout::kDropPoint1), 6.0f);
}

// With the autosave running, the purchase and the drop are saved at the end of their frames.
TEST_F(CutScene1Test, ThePurchaseAndTheDropAreSavedAtOnce) {
    eng::startAutosave();
    openStoreAtLevel10();
    frames(1);
    // Makes sure there is something unsaved before the purchase. Otherwise the check after it
    // would pass even if the purchase saved nothing.
    ASSERT_TRUE(eng::prefs().hasUnsavedChanges());
    buy({{0, 1}});
    frames(1);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    // Changes a value between the purchase and the drop, so that the drop has its own unsaved
    // change to write out.
    GlobalValues::WindowClean = 1;
    runToTheDrop();
    EXPECT_EQ("Apple 1 6 -1", record(0));
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
}

// Each ordered crate brings six items. Product 3 starts from nothing, so three crates give 18.
// Product 5 has one crate and two items, so two more crates give 3 crates and 2 + 2 x 6 = 14
// items.
TEST_F(CutScene1Test, TheDropAddsToWhatACrateAndItsRecordHold) {
    openStoreAtLevel10();
    struct Case {
        int product, ordered;
        const char* stored;  // record before, or ""
        int itemsBefore;
        int crates, items;
    };
    const std::vector<Case> cases{{3, 3, "", 0, 3, 18}, {5, 2, "Pops 1 2 -1", 2, 3, 14}};
    std::vector<std::pair<int, int>> order;
    for (const Case& c : cases) {
        if (*c.stored) setRecord(c.product, c.stored);
        // The record was written after the scene start, which is when records are read into the
        // crates, so the item count has to be put on the crate by hand as well.
        counts(c.product).totalGrocery = c.itemsBefore;
        order.push_back({c.product, c.ordered});
    }
    // Gives the last number of the record something to show: a Counter of 4 is written as 3 in
    // "Pops 3 14 3".
    gm().plces->shelfproducts[5].Counter = 4;
    buy(order);
    engine().runSeconds(4.05f);
    for (const Case& c : cases) {
        EXPECT_EQ(c.crates, counts(c.product).crateCount) << c.product;
        EXPECT_EQ(c.items, counts(c.product).totalGrocery) << c.product;
    }
    EXPECT_EQ("Orange 3 18 -1", record(3));
    EXPECT_EQ("Pops 3 14 3", record(5));
}

// Two crates share point 1, so the second stands 0.6 above the first: 1.61 + 0.6 = 2.21. Product
// 13 is alone on point 2 and stays at 1.61.
TEST_F(CutScene1Test, CratesStackUpAcrossBothDropPoints) {
    openStoreAtLevel10();
    buy({{0, 1}, {13, 1}, {1, 1}});  // point 1, point 2, point 1
    runToTheDrop();
    EXPECT_NEAR(1.61f, crate(0).transform().position().y, 1e-4f);
    EXPECT_NEAR(1.61f, crate(13).transform().position().y, 1e-4f);
    EXPECT_NEAR(94.896f, crate(13).transform().position().x, 1e-4f);
    EXPECT_NEAR(2.21f, crate(1).transform().position().y, 1e-4f);
}

TEST_F(CutScene1Test, TheCutSceneEndsAt9_9SecondsAndAnInterstitialFollowsTheNotice) {
    openStoreAtLevel10();
    // Copied into a plain int, because LevelPoints itself changes when the delivery ends.
    const int pointsBefore = GlobalValues::LevelPoints;
    buy({{0, 1}});
    engine().runSeconds(9.8f);
    EXPECT_TRUE(cut().Vehicle->activeSelf());
    EXPECT_EQ(pointsBefore, int(GlobalValues::LevelPoints));
    // 9.8 + 0.15 = 9.95 s, just past the end at 9.9 s, so the changes below must fall in this
    // short stretch.
    engine().runSeconds(0.15f);
    EXPECT_FALSE(cut().Vehicle->activeSelf());
    EXPECT_TRUE(cut().MainCamera->activeSelf());
    EXPECT_TRUE(cut().playerCanvas->activeSelf());
    EXPECT_FALSE(gm().BrainCamera->activeSelf());
    // The order list must be empty again, or the next delivery would bring these crates a second
    // time.
    EXPECT_TRUE(gm().ProName.empty());
    EXPECT_TRUE(game::Pausebtn::instance->Pausebtns->gameObject().activeSelf());
    EXPECT_EQ(pointsBefore + 10, int(GlobalValues::LevelPoints));
    // Rewound for the next delivery; the wheels turn back.
    EXPECT_EQ(0, sequence().time());
    EXPECT_FALSE(sequence().enabled());
    for (auto& tyre : cut().Tyres) EXPECT_TRUE(tyre->getComponent<eng::Tween>()->isBackwards());

    auto& hub = *game::Tutorial::instanceTut;
    EXPECT_TRUE(hub.LoadingAd->activeSelf());
    // The notice counts real time: a time scale of 0 does not hold it.
    eng::Time::setTimeScale(0);
    // Two seconds of real time pass here while the game's clock stands still. The scale is put
    // back to 1 straight afterwards so that later code runs normally.
    engine().runSeconds(2.05f);
    eng::Time::setTimeScale(1);
    EXPECT_FALSE(hub.LoadingAd->activeSelf());
    EXPECT_EQ(1, eng::packages().fakeAds().count(eng::FakeAds::Call::ShowInterstitial));
}

TEST_F(CutScene1Test, TheTutorialsDeliveryMovesTheStepOn) {
    GlobalValues::TutorialStart = 20;
    loadGamePlay();
    // The scene is loaded at step 20 and only then set back to 15, so the scene start does not
    // react to step 15 and the purchase alone moves the step to 16.
    GlobalValues::TutorialStart = 15;
    buy({{0, 1}});
    EXPECT_EQ(16, float(GlobalValues::TutorialStart));
    // Runs past the end at 9.9 s, because the step moves from 16 to 17 only with the delivery.
    engine().runSeconds(10);
    EXPECT_EQ(17, float(GlobalValues::TutorialStart));
    EXPECT_TRUE(game::Tutorial::instanceTut->PickProductTut->activeSelf());
    EXPECT_EQ("Place all the <color=#FFB100>Products</color> in Rack ", game::Tutorial::instanceTut->Text1->text());
    EXPECT_TRUE(game::LevelSystem::instance->TaskPanel->activeSelf());
}

TEST_F(CutScene1Test, ASecondDeliveryPlaysTheSequenceFromItsStartAgain) {
    openStoreAtLevel10();
    buy({{0, 1}});
    engine().runSeconds(10);
    buy({{1, 1}});
    // The first check shows that the sequence was rewound, and the one two seconds later that it
    // really plays and is not just standing at its start.
    EXPECT_LT(sequence().time(), 0.1f);
    engine().runSeconds(2);
    EXPECT_GT(sequence().time(), 1.9f);
}

// ---- the application left while the drop is pending

TEST_F(CutScene1Test, LosingTheFocusBeforeTheDropDropsAtOnceAndSaves) {
    openStoreAtLevel10();
    buy({{2, 2}});
    engine().runSeconds(1);
    // No frame runs between this call and the checks, so the drop and the save must both happen
    // inside the focus change. The application may get no further frame once it is left.
    eng::app().setFocus(false);
    EXPECT_TRUE(crate(2).activeSelf());
    EXPECT_EQ("Avocado 2 12 -1", record(2));
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    eng::app().setFocus(true);
    // The drop's own time does not drop the order a second time.
    engine().runSeconds(3.5f);
    // 1 + 3.5 s is past the regular drop time. Two crates hold 2 x 6 = 12 items, and a second drop
    // would make it 24.
    EXPECT_EQ(12, counts(2).totalGrocery);
    EXPECT_EQ("Avocado 2 12 -1", record(2));
    // The cut-scene still ends on time.
    engine().runSeconds(5.5f);
    EXPECT_FALSE(cut().Vehicle->activeSelf());
}

TEST_F(CutScene1Test, AQuitRequestBeforeTheDropDropsAtOnce) {
    openStoreAtLevel10();
    buy({{2, 1}});
    eng::app().quit();
    // Unlike the loss of focus, the quit request is given one frame to take effect before the
    // checks.
    frames(1);
    EXPECT_EQ("Avocado 1 6 -1", record(2));
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
}

// The opposite case: without an order, leaving must neither show a crate nor write a record.
TEST_F(CutScene1Test, LosingTheFocusWithNoDropPendingChangesNothing) {
    openStoreAtLevel10();
    eng::app().setFocus(false);
    EXPECT_FALSE(crate(2).activeSelf());
    EXPECT_EQ("", record(2));
}

// ---- the crate restore at scene start

TEST_F(CutScene1Test, SceneStartRestoresCratesWithARecordOnly) {
    setRecord(2, "Avocado 1 4 1");
    setRecord(5, "Pops 2 0 5");
    setRecord(7, "Cake x 3 1");   // not numbers: read as empty
    setRecord(8, "Biscuit 1 3");  // too few fields: read as empty
    GlobalValues::TutorialStart = 24;
    loadGamePlay();
    const eng::Vec3 start2 = game::layout::kDropPoint1;  // where the scene puts crates before any delivery
    EXPECT_TRUE(crate(2).activeSelf());
    EXPECT_EQ(1, counts(2).crateCount);
    EXPECT_EQ(4, counts(2).totalGrocery);
    // A restored crate is raised 0.3 for each crate in its record: 1 x 0.3 here, and 2 x 0.3 = 0.6
    // for product 5, which is lifted even though it stays hidden.
    EXPECT_NEAR(0.3f, crate(2).transform().position().y - start2.y, 1e-3f);
    EXPECT_FALSE(crate(5).activeSelf());  // no items left
    EXPECT_EQ(2, counts(5).crateCount);
    // Crate 0 has no record and so has not been raised, which makes it the base height to measure
    // from.
    EXPECT_NEAR(0.6f, crate(5).transform().position().y - crate(0).transform().position().y, 1e-3f);
    for (int i : {7, 8}) {
        EXPECT_FALSE(crate(i).activeSelf()) << i;
        EXPECT_EQ(0, counts(i).totalGrocery) << i;
    }
}

// Step 16 without a record means the game was left between the tutorial's purchase and its drop.
// Crate 0 then gets the one crate of six that was paid for, so the tutorial cannot get stuck.
TEST_F(CutScene1Test, AResumeDuringTheTutorialsDeliveryGivesCrate0ItsFirstOrder) {
    GlobalValues::TutorialStart = 16;
    loadGamePlay();
    EXPECT_TRUE(crate(0).activeSelf());
    EXPECT_EQ(6, counts(0).totalGrocery);
    EXPECT_EQ(1, counts(0).crateCount);
    EXPECT_EQ("Place all the <color=#FFB100>Products</color> in Rack ", game::Tutorial::instanceTut->Text1->text());
}

// Same step, but the record shows that the drop took place. The 2 crates and 12 items must stay,
// neither replaced by 1 and 6 nor raised to 3 and 18.
TEST_F(CutScene1Test, AResumeAfterTheTutorialsDropKeepsItsRecord) {
    setRecord(0, "Apple 2 12 -1");
    GlobalValues::TutorialStart = 16;
    loadGamePlay();
    EXPECT_EQ(12, counts(0).totalGrocery);
    EXPECT_EQ(2, counts(0).crateCount);
}

}  // namespace
