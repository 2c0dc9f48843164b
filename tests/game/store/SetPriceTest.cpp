/*
 * Drives the store's price panel through its own buttons and checks the box texts, the shelf tag,
 * the saved price record and the tutorial step that result. The fixture builds the shelves and the
 * panel with the scene's builder functions, adds bare objects for the hub, laptop and player, and
 * keeps pointers to the zone, the panel and its content node. A test calls build, opens a product
 * with SetPricePro, then presses Plus, Minus or Ok by child index. Anything the components must
 * find as they start, such as a tutorial step or saved prices, belongs in the callback given to
 * build, which runs before the first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "game/common/GlobalValues.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/LaptopStandIn.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SetPrice.h"
#include "game/store/Tutorial.h"
#include "support/EngineTest.h"
#include "support/Records.h"

using game::GlobalValues;
using game::SetPrice;
using Panel = game::SetPrice::Panel;

namespace {

using testsupport::priceRecord;

constexpr int kApple = 0;  // a crate of 9: one item costs 1.50

// The price panel as the store builds it, over the shelf display objects, with stand-ins for the hub,
// the laptop and the player's Set Price button (only their fields are used).
class SetPriceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GlobalValues is reached through static members, so a step or price set by one test could
        // otherwise be seen by the next.
        GlobalValues::resetProcessFields();
    }

    // The builders share one index, and the zone and panel are looked up in it by name once they
    // have run. After build returns, one frame has passed and the pointers below are valid.
    void build(const std::function<void()>& beforeStart = {}) {
        game::SceneIndex index;
        game::buildAudioObject(index);
        index.add(game::ui::canvas("HubCanvas", 10));
        game::gameplay::buildProducts(index);
        game::gameplay::buildPricePanel(index);
        zone = index.find("ShelEnter")->getComponent<game::PlaceProduct>();
        panel = index.find("setPricePanel");
        content = &panel->transform().child(SetPrice::Panel::kContent)->gameObject();

        eng::GameObject& hubObject = eng::createObject("Hub");
        // The hub object is switched off before its component goes on, and the instance pointer is
        // set by hand instead of being left to the component.
        hubObject.setActive(false);
        auto& hub = hubObject.addComponent<game::Tutorial>();
        game::Tutorial::instanceTut = &hub;
        hub.task = &hidden("task");
        hub.Text1 = &hub.task->addComponent<eng::Text>();
        hub.OpenStoreTut = &hidden("OpenStoreTut");
        // Unlike task and OpenStoreTut, this pointer starts visible. Only then can a test tell
        // that OK hides it at step 18 and leaves it alone at step 20.
        hub.SetPriceTut = &eng::createObject("SetPriceTut");

        game::GameManager& manager = storetest::laptopStandIn();
        manager.plces = zone;

        eng::GameObject& player = eng::createObject("Player");
        player.setActive(false);
        auto& equip = player.addComponent<game::Equip>();
        game::Equip::instance = &equip;
        eng::GameObject& spButton = eng::createObject("Setpricebtn");
        equip.Setpricebtn = &spButton.addComponent<eng::Button>();

        // The default argument is an empty std::function, and calling one throws, hence the check.
        if (beforeStart) beforeStart();
        frames(1);
    }

    eng::GameObject& hidden(const char* name) {
        eng::GameObject& o = eng::createObject(name);
        o.setActive(false);
        return o;
    }

    SetPrice& sp() { return *SetPrice::instance; }
    eng::GameObject& child(int index) { return content->transform().child(index)->gameObject(); }
    // Reads what the player sees: the label under the box, with its rounding and the dollar sign,
    // not the number behind it.
    std::string boxText(int box) {
        return child(box).transform().child(Panel::kBoxLabel)->gameObject().getComponent<eng::TextLabel>()->text();
    }
    std::string cost() { return boxText(Panel::CostBox); }
    std::string price() { return boxText(Panel::PriceBox); }
    std::string profit() { return boxText(Panel::ProfitBox); }
    eng::Tween& pulse() { return *child(Panel::ProfitBox).getComponent<eng::Tween>(); }
    // Goes through the event system, so the button's wiring and click sound take part. The result
    // of the press is not checked here; a refused press shows only in the price text and in
    // clicks().
    void pressChild(int index) { eng::EventSystem::current().press(*child(index).getComponent<eng::Button>()); }
    // One press a frame, as a player presses (the output keeps one play per source and frame).
    void plus(int times = 1) { for (int i = 0; i < times; ++i) pressChild(Panel::Plus), frames(1); }
    // The comma makes the press and its frame one loop body. With a count of 0 nothing happens,
    // which the case table relies on.
    void minus(int times = 1) { for (int i = 0; i < times; ++i) pressChild(Panel::Minus), frames(1); }
    void ok() { pressChild(Panel::Ok); }
    // Returns the indices of the switched-on children in ascending order. It reads each child's
    // own flag, so a hidden ancestor does not change the result.
    std::vector<int> entriesShown(int group) {
        std::vector<int> shown;
        eng::Transform& g = child(group).transform();
        for (int i = 0; i < g.childCount(); ++i)
            if (g.child(i)->gameObject().activeSelf()) shown.push_back(i);
        return shown;
    }
    std::string tag(int product) { return zone->shelfproducts[product].tagLabel()->text(); }
    // Counts since the recording began, so a test that wants its own presses subtracts an earlier
    // reading.
    size_t clicks() { return eng::audio().recording()->plays("ClickSource").size(); }
    game::Tutorial& hub() { return *game::Tutorial::instanceTut; }

    game::PlaceProduct* zone = nullptr;
    eng::GameObject* panel = nullptr;
    eng::GameObject* content = nullptr;
};

// The price starts equal to the cost, so profit is 1.50 - 1.50 = 0.00, and the pulse on the profit
// box already runs.
TEST_F(SetPriceTest, OpeningShowsTheCostOfOneItemAtZeroProfit) {
    build();
    EXPECT_FALSE(panel->activeSelf());
    sp().SetPricePro(kApple);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(game::Equip::instance->Setpricebtn->gameObject().activeSelf());
    EXPECT_EQ(cost(), "1.50 $");
    EXPECT_EQ(price(), "1.50 $");
    EXPECT_EQ(profit(), "0.00 $");
    EXPECT_TRUE(pulse().enabled());
    EXPECT_TRUE(pulse().isPlaying());
}

TEST_F(SetPriceTest, PlusAndMinusMoveThePriceInTenCentSteps) {
    struct Case {
        const char* what;
        int minusFirst, plusThen, minusLast;
        const char* price;
        const char* profit;
        size_t clicks;  // accepted presses
    };
    // Plus is accepted while the running count is at most ten, so the eleventh press still works
    // (1.50 + 1.10 = 2.60) and the twelfth does not. Minus lowers the same count: after three, it
    // stands at -3 and 14 plus presses fit, giving 1.50 - 0.30 + 1.40 = 2.60 with 17 clicks.
    // Fourteen minus presses reach 0.10; a fifteenth would reach zero and is refused.
    const Case cases[] = {
        {"eleven plus", 0, 11, 0, "2.60 $", "1.10 $", 11},
        {"a twelfth plus is refused", 0, 12, 0, "2.60 $", "1.10 $", 11},
        {"down to ten cents", 0, 0, 14, "0.10 $", "-1.40 $", 14},
        {"never to zero", 0, 0, 15, "0.10 $", "-1.40 $", 14},
        {"minus earns more plus presses", 3, 14, 0, "2.60 $", "1.10 $", 17},
        {"below cost", 0, 0, 3, "1.20 $", "-0.30 $", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new panel, because the press count survives a mere reopening and would
        // shift the limits of the next case.
        engine().reset();
        build();
        sp().SetPricePro(kApple);
        const size_t before = clicks();
        minus(c.minusFirst);
        plus(c.plusThen);
        minus(c.minusLast);
        EXPECT_EQ(price(), c.price);
        EXPECT_EQ(profit(), c.profit);
        EXPECT_EQ(clicks() - before, c.clicks);
    }
}

TEST_F(SetPriceTest, OkPutsThePriceOnTheShelfAndMovesThePriceStep) {
    // At step 18 OK also advances the tutorial; at step 20, tested further down, it does not.
    build([] { GlobalValues::TutorialStart = 18; });
    sp().SetPricePro(kApple);
    plus(3);
    ok();
    EXPECT_EQ(tag(kApple), "1.80 $");
    // The tag is written with two decimals, while the record keeps the short form of the same
    // number.
    EXPECT_EQ(priceRecord(kApple), "1.8");
    EXPECT_EQ(sp().plusMinusCount(), 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(pulse().enabled());
    EXPECT_FALSE(pulse().isPlaying());
    EXPECT_FALSE(game::Equip::instance->Setpricebtn->gameObject().activeSelf());

    EXPECT_EQ(float(GlobalValues::TutorialStart), 19.0f);
    EXPECT_TRUE(hub().task->activeSelf());
    EXPECT_TRUE(hub().OpenStoreTut->activeSelf());
    EXPECT_FALSE(hub().SetPriceTut->activeSelf());
    EXPECT_EQ(hub().Text1->text(), "Go Outside the store & <color=#FFB100>Open it</color> for Customers");
    engine().runSeconds(3.1f);
    // The text panel closes by itself within 3.1 s, but the pointer to the sign stays.
    EXPECT_FALSE(hub().task->activeSelf());
    EXPECT_TRUE(hub().OpenStoreTut->activeSelf());

    // Reopened, the panel starts from the cost again; OK without changes puts it back.
    sp().SetPricePro(kApple);
    EXPECT_EQ(price(), "1.50 $");
    ok();
    EXPECT_EQ(tag(kApple), "1.50 $");
    EXPECT_EQ(priceRecord(kApple), "1.5");
}

TEST_F(SetPriceTest, OkLaterInTheGameMovesNoStepAndShowsNoHint) {
    build([] { GlobalValues::TutorialStart = 20; });
    sp().SetPricePro(3);
    ok();
    EXPECT_EQ(float(GlobalValues::TutorialStart), 20.0f);
    EXPECT_FALSE(hub().task->activeSelf());
    EXPECT_TRUE(hub().SetPriceTut->activeSelf());
}

// Reopening resets the price but not the count. After eight presses the count is 8, so 9, 10 and
// 11 are accepted and the price stops at 1.50 + 0.30 = 1.80. OK clears the count, and then all
// five presses count: 2.00.
TEST_F(SetPriceTest, ThePlusCountCarriesAcrossOpeningsUntilOk) {
    build();
    sp().SetPricePro(kApple);
    plus(8);
    sp().SetPricePro(kApple);
    plus(5);  // three more are accepted, then the count is above ten
    EXPECT_EQ(price(), "1.80 $");
    ok();
    sp().SetPricePro(kApple);
    plus(5);
    EXPECT_EQ(price(), "2.00 $");
}

TEST_F(SetPriceTest, OnlyTheOpenedProductsEntriesShow) {
    build();
    sp().SetPricePro(3);
    // Opened without an OK in between, so this call itself has to hide the entries of product 3.
    sp().SetPricePro(5);
    EXPECT_EQ(entriesShown(Panel::Pictures), std::vector<int>{5});
    EXPECT_EQ(entriesShown(Panel::Names), std::vector<int>{5});
    EXPECT_EQ(sp().openedProduct(), 5);
}

TEST_F(SetPriceTest, TagsTakeTheSavedPricesAtStart) {
    build([] {
        // PriceIndex selects the product whose record PriceValue writes, so the index must be set
        // first in each pair.
        GlobalValues::PriceIndex = kApple;
        GlobalValues::PriceValue = "1.8";
        GlobalValues::PriceIndex = 1;
        GlobalValues::PriceValue = "oops";  // unreadable: left as the scene has it
    });
    // A saved text is shown as it was stored, hence one decimal here where OK writes "1.80 $".
    EXPECT_EQ(tag(kApple), "1.8 $");
    EXPECT_EQ(tag(1), "2.00 $");
    EXPECT_EQ(tag(2), "2.50 $");
}

TEST_F(SetPriceTest, AStartAtStepNineteenPointsToTheStoreSign) {
    build([] { GlobalValues::TutorialStart = 19; });
    EXPECT_TRUE(hub().task->activeSelf());
    EXPECT_TRUE(hub().OpenStoreTut->activeSelf());
    EXPECT_EQ(hub().Text1->text(), "<color=#FFB100>Open </color> the Store for Customers");
    // The two runs bracket a 6 s hint: still open at 5.9 s, closed at 6.1 s.
    engine().runSeconds(5.9f);
    EXPECT_TRUE(hub().task->activeSelf());
    engine().runSeconds(0.2f);
    EXPECT_FALSE(hub().task->activeSelf());
    EXPECT_TRUE(hub().OpenStoreTut->activeSelf());
}

TEST_F(SetPriceTest, ASecondPanelRemovesItself) {
    build();
    SetPrice* first = SetPrice::instance.get();
    eng::GameObject& second = eng::createObject("SetPrice2");
    second.addComponent<SetPrice>();
    // Already marked before any frame runs, so the duplicate gives way while the component is
    // being added. The frame that follows must leave the instance on the first panel.
    EXPECT_TRUE(second.isPendingDestroy());
    frames(1);
    EXPECT_EQ(SetPrice::instance.get(), first);
}

}  // namespace
