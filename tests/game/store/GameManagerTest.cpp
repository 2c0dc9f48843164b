// The laptop: catalogue lines, cart, purchases of grocery and racks, the level gate, the tutorial's
// laptop lessons and the scene start's rack restore, played in the real store scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/packages/Packages.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text3D.h"
#include "game/common/GlobalValues.h"
#include "game/scenes/data/Products.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/Pausebtn.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"

using game::GameManager;
using game::GlobalValues;
using Card = game::GameManager::RackCard;

namespace {

// Each test sets the saved GlobalValues first and then calls loadGamePlay, because the scene start
// reads them; values changed after the load are picked up by button presses or by the next frame.
// The helpers below work on the loaded scene, so they belong after the load.
class GameManagerTest : public testsupport::GamePlayTest {
protected:
    // Looks the instance up on every call and keeps no reference, so a test that loads the scene
    // more than once works on the current manager. It is dereferenced unchecked.
    GameManager& gm() { return *GameManager::instance; }
    GameManager::Inventory& line(int i) { return gm().inventory[i]; }
    // Hands back the event system's result. Tests assert on it where a press that did not register
    // would make the later checks meaningless.
    bool press(const eng::Ref<eng::Button>& b) { return eng::EventSystem::current().pressButton(b); }
    // Opens the laptop as the laptop button does.
    void openLaptop() {
        // Sets the laptop's state directly, with no button press. A rack purchase and backAllbtn
        // must bring the pause buttons back, so they are hidden here to make those checks count.
        gm().Manager->setActive(true);
        game::Pausebtn::instance->Pausebtns->gameObject().setActive(false);
        game::Equip::instance->lapClicked = false;
    }
    void openGrocery() {
        openLaptop();
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on
        // with its next line.
        ASSERT_TRUE(press(gm().mainProductsbtn));
    }
    void openRacks() {
        openLaptop();
        ASSERT_TRUE(press(gm().mainRacksbtn));
    }
    std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    // A null reference counts as inactive. EXPECT_FALSE(active(x)) therefore also passes when x is
    // unset, while EXPECT_TRUE proves both that it is set and that it is on.
    bool active(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
    eng::GameObject* cardChild(int rack, int child) {
        // The card has no field of its own: it is reached as the parent of its add button, and its
        // parts by child position. The RackCard indices must therefore match the order of the
        // children in the scene.
        return &gm().racks[rack].addtoCartracks->transform().parent()->child(child)->gameObject();
    }
    game::Tutorial& hub() { return *game::Tutorial::instanceTut; }
    std::string toastText() { return hub().Text2->text(); }
};

// ---- catalogue lines

TEST_F(GameManagerTest, SceneStartWritesTheLabelsInPlainNumberText) {
    loadGamePlay();
    EXPECT_EQ("9 $", text(line(0).unitPriceText));
    EXPECT_EQ("9 $", text(line(0).totalPriceText));
    EXPECT_EQ("1", text(line(0).CounterText));
    EXPECT_EQ("150 $", text(gm().racks[0].priceText));
    EXPECT_EQ("1500 $", text(gm().racks[3].priceText));
    EXPECT_EQ("0 $", text(gm().cartCashText));
    EXPECT_FALSE(active(gm().Manager));
}

TEST_F(GameManagerTest, LineCountStaysWithinOneToThree) {
    // Step 20 lies beyond the lesson steps 7 to 17 used further down, and level 10 opens the level
    // gate, so the shop can be used freely.
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    loadGamePlay();
    openGrocery();
    auto& apple = line(0);
    struct Step {
        bool plus;
        float count;
        const char* total;
    };
    // The presses go past both ends: minus at 1 stays at 1, and the third plus stays at 3. The
    // total is count times the unit price of 9, so it must stop at 27 along with the count.
    const std::vector<Step> steps{{false, 1, "9 $"}, {true, 2, "18 $"}, {true, 3, "27 $"}, {true, 3, "27 $"},
                                  {false, 2, "18 $"}, {false, 1, "9 $"}, {false, 1, "9 $"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(press(s.plus ? apple.plus : apple.minus));
        EXPECT_EQ(s.count, apple.Counter);
        EXPECT_EQ(s.total, text(apple.totalPriceText));
    }
    EXPECT_EQ("1", text(apple.CounterText));
}

TEST_F(GameManagerTest, AddingMergesALineIntoItsOrderLineAndKeepsTheOrderOfProducts) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    loadGamePlay();
    openGrocery();
    press(line(0).plus);  // Apple x2
    press(line(0).addtoCart);
    // Adding does not reset the line's count, so the second press orders two more crates: 2 + 2
    // gives "Apple 4" in one order line, not two lines.
    press(line(0).addtoCart);
    press(line(1).addtoCart);  // Mango x1
    EXPECT_EQ((std::vector<std::string>{"Apple 4", "Mango 1"}), gm().ProName);
    EXPECT_EQ(18 + 18 + 12, gm().cartCash);
    EXPECT_EQ("48 $", text(gm().cartCashText));
    // The cart counter follows the add presses, three here. It is neither the number of order
    // lines (2) nor of crates (5).
    EXPECT_EQ("3", text(gm().cartCounterText));
    // A name that begins another line's name is not that line.
    gm().ProName = {"Apple 2"};
    // The second line's new name is the beginning of "Apple". Matching by prefix would raise the
    // Apple entry; comparing the whole name appends "App 1".
    gm().inventory[1].name = "App";
    press(line(1).addtoCart);
    EXPECT_EQ((std::vector<std::string>{"Apple 2", "App 1"}), gm().ProName);
}

TEST_F(GameManagerTest, ClearResetsEveryLineAndEmptiesTheCart) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    loadGamePlay();
    openGrocery();
    press(line(3).plus);
    press(line(3).addtoCart);
    press(line(5).plus);
    ASSERT_TRUE(press(gm().clearbtn));
    EXPECT_TRUE(gm().ProName.empty());
    EXPECT_EQ("0 $", text(gm().cartCashText));
    EXPECT_EQ("0", text(gm().cartCounterText));
    for (int i : {3, 5}) {
        EXPECT_EQ(1, line(i).Counter);
        EXPECT_EQ(line(i).unitPrice, line(i).totalPrice);
    }
    // Back empties the cart too and shows the main menu.
    press(line(2).addtoCart);
    ASSERT_TRUE(press(gm().backbtn));
    EXPECT_TRUE(gm().ProName.empty());
    EXPECT_TRUE(active(gm().MainMenu));
    EXPECT_FALSE(active(gm().mainProducts));
}

// ---- purchase checks

TEST_F(GameManagerTest, BuyingRefusesAnEmptyCartAndACartAboveTheCash) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    GlobalValues::TotalCash = 20;
    loadGamePlay();
    openGrocery();
    ASSERT_TRUE(press(gm().buyprobtn));
    EXPECT_TRUE(active(hub().toast));
    EXPECT_EQ("Cart Is Empty!", toastText());
    EXPECT_TRUE(log.contains("Add items to cart to buy"));

    press(line(0).addtoCart);  // 9
    // Writes the sum directly to test the limit closely: 20.01 against a cash of 20 must be
    // refused.
    gm().cartCash = 20.01f;    // one cent above the cash
    ASSERT_TRUE(press(gm().buyprobtn));
    EXPECT_EQ("Not Enough Money!", toastText());
    // A refused purchase changes nothing: cash and order stay as they were and the laptop stays
    // open.
    EXPECT_EQ(20, float(GlobalValues::TotalCash));
    EXPECT_EQ((std::vector<std::string>{"Apple 1"}), gm().ProName);
    EXPECT_TRUE(active(gm().Manager));
    // The toast stays 5 s of game time from the press that showed it.
    engine().runSeconds(4.9f);
    EXPECT_TRUE(active(hub().toast));
    // 4.9 s plus 0.2 s makes 5.1 s, just past the toast's 5 s.
    engine().runSeconds(0.2f);
    EXPECT_FALSE(active(hub().toast));
}

TEST_F(GameManagerTest, ACartEqualToTheCashIsBoughtAndLeavesNothing) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    // Exactly three apple crates at 9 each, so the check must refuse only a sum above the cash,
    // not one equal to it.
    GlobalValues::TotalCash = 27;
    loadGamePlay();
    openGrocery();
    press(line(0).plus);
    press(line(0).plus);
    press(line(0).addtoCart);
    ASSERT_TRUE(press(gm().buyprobtn));
    EXPECT_EQ(0, float(GlobalValues::TotalCash));
    EXPECT_EQ("0.00 $", hub().Cash->text());
    EXPECT_FALSE(active(gm().Manager));
    // Both cart labels read a bare "0"; the lines are back to one crate; the order waits for the drop.
    EXPECT_EQ("0", text(gm().cartCashText));
    EXPECT_EQ("0", text(gm().cartCounterText));
    EXPECT_EQ(1, line(0).Counter);
    EXPECT_EQ("9 $", text(line(0).totalPriceText));
    // The order list outlives the purchase because the drop still needs it; only the labels and
    // the line counts are reset at once.
    EXPECT_EQ((std::vector<std::string>{"Apple 3"}), gm().ProName);
    EXPECT_TRUE(gm().dropPending());
}

// ---- the tutorial's laptop lessons

TEST_F(GameManagerTest, TheTutorialBuysRacksThenGrocery) {
    GlobalValues::TutorialStart = 7;
    GlobalValues::TotalCash = 500;
    loadGamePlay();
    // Step 7 moves on in the per-frame update and not in the load, so one frame has to run before
    // step 8 can be seen.
    frames(1);
    EXPECT_EQ(8, float(GlobalValues::TutorialStart));  // 7 -> 8 every frame
    EXPECT_TRUE(active(gm().HLRacks));
    EXPECT_FALSE(gm().mainProductsbtn->interactable);

    openRacks();
    EXPECT_EQ(10, float(GlobalValues::TutorialStart));
    EXPECT_TRUE(active(gm().Rack2Overlay));
    EXPECT_TRUE(active(gm().mainRacks));
    // During the lesson each rack added moves the step on by one: 10 to 11 here, then 11 to 12
    // with the second rack.
    press(gm().racks[0].addtoCartracks);
    EXPECT_EQ(11, float(GlobalValues::TutorialStart));
    EXPECT_FALSE(active(gm().Rack2Overlay));
    EXPECT_FALSE(cardChild(0, Card::Art)->activeSelf());
    EXPECT_TRUE(cardChild(0, Card::Added)->activeSelf());
    press(gm().racks[1].addtoCartracks);
    EXPECT_EQ(12, float(GlobalValues::TutorialStart));
    // Two racks at 150 each; paying for them takes the cash from 500 to 200.
    EXPECT_EQ("300 $", text(gm().cartCashText));

    ASSERT_TRUE(press(gm().buyrackbtn));
    EXPECT_EQ(13, float(GlobalValues::TutorialStart));
    EXPECT_EQ(200, float(GlobalValues::TotalCash));
    EXPECT_TRUE(active(gm().FruitsRack));
    EXPECT_TRUE(active(gm().DairyRack));
    // RackIndex selects the slot that RackValue reads or writes, so it has to be set before every
    // access.
    GlobalValues::RackIndex = 0;
    EXPECT_EQ("SoldR1", std::string(GlobalValues::RackValue));
    GlobalValues::RackIndex = 1;
    EXPECT_EQ("SoldR2", std::string(GlobalValues::RackValue));
    EXPECT_FALSE(active(gm().Manager));
    EXPECT_TRUE(game::Pausebtn::instance->Pausebtns->gameObject().activeSelf());
    EXPECT_TRUE(game::Equip::instance->lapClicked);
    EXPECT_TRUE(active(gm().HLGrocery));
    EXPECT_FALSE(gm().mainRacksbtn->interactable);
    EXPECT_EQ("Now Open Laptop to buy <color=#FFB100>Grocery</color>", hub().Text1->text());

    frames(1);  // step 13: every lock on
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(active(gm().LockedPro[i])) << i;
    openGrocery();
    EXPECT_EQ(14, float(GlobalValues::TutorialStart));
    press(line(0).addtoCart);
    EXPECT_EQ(15, float(GlobalValues::TutorialStart));
    EXPECT_TRUE(active(gm().AppleProductOverlay));
    ASSERT_TRUE(press(gm().buyprobtn));
    EXPECT_EQ(16, float(GlobalValues::TutorialStart));
    // 200 left after the racks, less one apple crate at 9.
    EXPECT_EQ(191, float(GlobalValues::TotalCash));
    // The grocery purchase opens the first eight locks only; locks 8 to 23 belong to the level
    // gate, tested further down.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(active(gm().LockedPro[i])) << i;
    EXPECT_FALSE(active(gm().AppleProductOverlay));
    EXPECT_TRUE(gm().mainRacksbtn->interactable);
}

TEST_F(GameManagerTest, ReturnsToTheMainMenuWhicheverWayTheScreenIsLeft) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    loadGamePlay();
    openRacks();
    press(gm().racks[2].addtoCartracks);
    EXPECT_FALSE(active(gm().Rack3Panel));
    EXPECT_TRUE(active(gm().Rack3Sold));
    EXPECT_TRUE(gm().RCheck3);
    // Leaving the racks screen undoes the pending choice: the flag, the sold panel and the card's
    // art all go back, and the sum returns to 0.
    ASSERT_TRUE(press(gm().backrackbtn));
    EXPECT_FALSE(gm().RCheck3);
    EXPECT_TRUE(active(gm().Rack3Panel));
    EXPECT_FALSE(active(gm().Rack3Sold));
    EXPECT_TRUE(cardChild(2, Card::Art)->activeSelf());
    EXPECT_EQ("0 $", text(gm().cartCashText));
    ASSERT_TRUE(press(gm().backAllbtn));
    EXPECT_FALSE(active(gm().Manager));
    EXPECT_TRUE(game::Pausebtn::instance->Pausebtns->gameObject().activeSelf());
    // A reopened laptop shows the main menu.
    openLaptop();
    EXPECT_TRUE(active(gm().MainMenu));
}

TEST_F(GameManagerTest, TheRacksScreensClearLeavesTheRackFlags) {
    // Kept as designed: the clear button on the racks screen empties the cart only.
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    loadGamePlay();
    openRacks();
    press(gm().racks[3].addtoCartracks);
    press(gm().clearbtn);
    EXPECT_EQ(0, gm().cartCash);
    // The flag survives here, unlike with backrackbtn, which resets the flag of a rack that was
    // added but not bought.
    EXPECT_TRUE(gm().RCheck4);
}

// ---- scene start

TEST_F(GameManagerTest, SceneStartRestoresBoughtRacks) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::RackIndex = 0;
    GlobalValues::RackValue = "SoldR1";
    GlobalValues::RackIndex = 1;
    GlobalValues::RackValue = "SoldR2";
    loadGamePlay();
    EXPECT_TRUE(active(gm().FruitsRack));
    EXPECT_TRUE(active(gm().DairyRack));
    EXPECT_TRUE(active(gm().Sold1));
    // On the card of a bought rack every child below kOfferChildren must be hidden, so the rack
    // cannot be offered again.
    for (int r : {0, 1})
        for (int c = 0; c < Card::kOfferChildren; ++c) EXPECT_FALSE(cardChild(r, c)->activeSelf()) << r << c;
}

// The saved crates are shown stacked above their drop points; they fall into piles that come to rest
// and sleep, and a sleeping pile stays where it came to rest.
TEST_F(GameManagerTest, RestoredCratesSettleIntoPilesThatSleep) {
    GlobalValues::TutorialStart = 20;
    for (int i = 0; i < game::data::kProductCount; ++i) {
        // The index goes first, since GroceryValue is stored in the slot it selects. Each product
        // gets one entry, which is why one active crate per product is expected later.
        GlobalValues::GroceryIndex = i;
        GlobalValues::GroceryValue = std::string(game::data::kProducts[size_t(i)].name) + " 1 6 5";
    }
    loadGamePlay();
    engine().runSeconds(20);
    std::vector<eng::Rigidbody*> crates;
    // Counts only children active in the hierarchy, so hidden children under Grocery do not upset
    // the crate count.
    for (eng::Transform* t : gm().Grocery->transform().children())
        if (t->gameObject().activeInHierarchy()) crates.push_back(t->gameObject().getComponent<eng::Rigidbody>());
    ASSERT_EQ(crates.size(), size_t(game::data::kProductCount));
    std::vector<eng::Vec3> rest;
    for (eng::Rigidbody* rb : crates) {
        EXPECT_TRUE(rb->isSleeping()) << rb->gameObject().name();
        rest.push_back(rb->transform().position());
    }
    engine().runSeconds(2);
    // Compares positions exactly, without tolerance: a sleeping pile may not drift at all during
    // the two extra seconds.
    for (size_t i = 0; i < crates.size(); ++i) EXPECT_EQ(crates[i]->transform().position(), rest[i]);
}

TEST_F(GameManagerTest, AResumeBetweenTheRackStepsOrdersTheRacksAgain) {
    GlobalValues::TutorialStart = 12;
    loadGamePlay();
    // A resume at step 12 falls back to step 6, so the racks are ordered afresh.
    EXPECT_EQ(6, float(GlobalValues::TutorialStart));
    EXPECT_EQ("Open <color=#FFB100>Laptop</color> to buy rack", hub().Text1->text());
    EXPECT_TRUE(active(hub().RackOrderTut));
    engine().runSeconds(6.05f);
    EXPECT_EQ(8, float(GlobalValues::TutorialStart));  // 7 at the hint's end, 8 on the next frame
}

TEST_F(GameManagerTest, TheRackHintLeavesAStepReachedWhileItRan) {
    GlobalValues::TutorialStart = 9;
    loadGamePlay();
    EXPECT_EQ(6, float(GlobalValues::TutorialStart));
    GlobalValues::TutorialStart = 10;  // the player got on meanwhile
    // The hint's end may advance the step only if it is still 6. Writing 7 regardless would throw
    // the player back from step 10.
    engine().runSeconds(6.1f);
    EXPECT_EQ(10, float(GlobalValues::TutorialStart));
}

TEST_F(GameManagerTest, AResumeBetweenTheGrocerySteps) {
    struct Case {
        float saved, after;
        bool tweensLeft;
    };
    // Steps 14 and 15 fall back to 13, while 16 and 17 are kept. The tween on Pro1Anim must remain
    // for the first two and be gone for the others.
    for (const Case c : {Case{14, 13, true}, Case{15, 13, true}, Case{16, 16, false}, Case{17, 17, false}}) {
        GlobalValues::TutorialStart = c.saved;
        loadGamePlay();
        EXPECT_EQ(c.after, float(GlobalValues::TutorialStart)) << c.saved;
        EXPECT_TRUE(active(gm().Sold1)) << c.saved;
        const bool hasTween = gm().Pro1Anim->getComponent<eng::Tween>() != nullptr;
        EXPECT_EQ(c.tweensLeft, hasTween) << c.saved;
    }
}

// ---- every frame

TEST_F(GameManagerTest, TheLevelGateForcesTheLocksBelowLevel10AndOpensThemFrom10) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 9;
    loadGamePlay();
    // Switched off by hand to show that the gate is enforced on every frame below level 10, not
    // just at scene start.
    gm().LockedPro[12]->setActive(false);
    gm().Rack3level10->setActive(false);
    frames(1);
    EXPECT_TRUE(active(gm().LockedPro[12]));
    EXPECT_TRUE(active(gm().Rack3level10));
    EXPECT_TRUE(active(hub().WallCenter));

    GlobalValues::LevelCounter = 10;
    // Only rack 3 is marked as owned, so a single frame shows both outcomes: rack 3 set up, rack 4
    // still behind its board.
    GlobalValues::Rack3GV = 1;
    frames(1);
    for (int i = 8; i < 24; ++i) EXPECT_FALSE(active(gm().LockedPro[i])) << i;
    EXPECT_FALSE(active(hub().WallCenter));
    EXPECT_TRUE(active(gm().LargeRack));
    EXPECT_TRUE(active(gm().RackBoard));
    EXPECT_TRUE(active(gm().Rack3Sold));
    EXPECT_FALSE(active(gm().Rack3Panel));
    EXPECT_TRUE(active(gm().BBFridge));  // rack 4 not owned
    EXPECT_FALSE(active(gm().FreezerRack));
}

TEST_F(GameManagerTest, BuyingRacks3And4SetsThemUpFromLevel10) {
    GlobalValues::TutorialStart = 20;
    GlobalValues::LevelCounter = 10;
    GlobalValues::TotalCash = 3000;
    loadGamePlay();
    openRacks();
    press(gm().racks[2].addtoCartracks);
    press(gm().racks[3].addtoCartracks);
    ASSERT_TRUE(press(gm().buyrackbtn));
    // Rack 4 costs 1500, so the 2500 spent leaves 1000 for rack 3.
    EXPECT_EQ(500, float(GlobalValues::TotalCash));
    EXPECT_EQ(1, int(GlobalValues::Rack3GV));
    EXPECT_EQ(1, int(GlobalValues::Rack4GV));
    // The purchase sets the two flags; the level gate reads them on the next frame and swaps the
    // boards for the racks.
    frames(1);
    EXPECT_TRUE(active(gm().LargeRack));
    EXPECT_TRUE(active(gm().FreezerRack));
    EXPECT_FALSE(active(gm().BBRacks));
    EXPECT_FALSE(active(gm().BBFridge));
}

TEST_F(GameManagerTest, TheDrawersOkObjectFollowsItsAmount) {
    loadGamePlay();
    gm().gameMg->setActive(true);
    gm().cAmount->setText("1.50");
    frames(1);
    EXPECT_FALSE(active(gm().myOkBtn));
    gm().cAmount->setText("0.00");
    frames(1);
    EXPECT_TRUE(active(gm().myOkBtn));
    gm().myOkBtn->setActive(false);  // shown once per opening
    frames(1);
    EXPECT_FALSE(active(gm().myOkBtn));
    // Closing the drawer clears onceHere, so the next opening can show the OK object again.
    gm().gameMg->setActive(false);
    frames(1);
    EXPECT_FALSE(gm().onceHere);
}

TEST_F(GameManagerTest, CompleteTaskDestroysTheFirstChild) {
    loadGamePlay();
    eng::GameObject& box = eng::createObject("Box");
    eng::createObject("First", &box.transform());
    eng::createObject("Second", &box.transform());
    gm().CompleteTask(box);
    // The child is counted only after a frame has run, giving the destruction time to take effect.
    frames(1);
    ASSERT_EQ(1, box.transform().childCount());
    EXPECT_EQ("Second", box.transform().child(0)->gameObject().name());
}

}  // namespace
