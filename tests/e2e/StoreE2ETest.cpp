// The store's second half of the tutorial played as a person would, in the real store scene: from a
// game saved after the windows, through the laptop's rack and grocery lessons, the delivery, stocking
// a shelf, pricing and opening the store, then a restart from the pause menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/PlayerDriver.h"
#include "engine/anim/Tween.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/Pausebtn.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SetPrice.h"
#include "support/Records.h"

using game::GlobalValues;
using eng::Vec2;
using eng::Vec3;
namespace L = game::layout;

namespace {

using testsupport::groceryRecord;
using testsupport::priceRecord;
using testsupport::rackRecord;

// Floor points of the walk (x, z).
constexpr Vec2 kOutsideGate{100.2f, -67.5f};
constexpr Vec2 kInsideGate{100.2f, -61.8f};   // inside, short of area A's shelf zone
constexpr Vec2 kFrontWest{92.0f, -61.8f};     // along the front windows, past the fruit rack
constexpr Vec2 kAtLaptop{86.9f, -48.5f};      // before the laptop desk
constexpr Vec2 kAppleShelf{98.6f, -58.6f};    // in area A's aisle, before the apples' shelf
constexpr Vec2 kAtDropPoint{95.5f, -189.4f};  // in the delivery bay, by the first drop point

constexpr int kApple = 0;

class StoreE2ETest : public testsupport::PlayerDriver {
protected:
    // A game saved at step 6: the store bought, the garbage binned and the windows cleaned.
    static void seedSavedGameAtRacks() {
        GlobalValues::TutorialStart = 6;
        GlobalValues::IsBuyStore = 1;
        GlobalValues::TotalCash = 500;
        GlobalValues::GVTS4 = 1;
        GlobalValues::GVTS5 = 1;
        GlobalValues::WindowClean = 1;
        GlobalValues::NewspaperInBin = 5;
    }

    game::GameManager& laptop() { return *game::GameManager::instance; }
    eng::GameObject& laptopObject() { return object("Laptop"); }
    eng::Ref<eng::Button> rackAdd(int rack) { return laptop().racks[size_t(rack)].addtoCartracks; }
    const game::GameManager::Inventory& line(int product) { return laptop().inventory[size_t(product)]; }
    eng::GameObject& crate(int product) { return laptop().Grocery->transform().child(product)->gameObject(); }
    game::GroceryCounter& crateRecord(int product) { return *crate(product).getComponent<game::GroceryCounter>(); }
    const game::PlaceProduct::ShelfProducts& slot(int product) {
        return laptop().plces->shelfproducts[size_t(product)];
    }
    eng::GameObject& priceTag(int product) { return *slot(product).priceTag(); }
    std::string tagText(int product) { return slot(product).tagLabel()->text(); }
    int itemsShown(eng::GameObject& holder) {
        int n = 0;
        for (int i = 0; i < game::PlaceProduct::kItemsPerSlot; ++i)
            if (holder.transform().child(i)->gameObject().activeSelf()) ++n;
        return n;
    }
    using Panel = game::SetPrice::Panel;
    eng::Transform& pricePanelContent() {
        return *game::SetPrice::instance->setPricePanel->transform().child(Panel::kContent);
    }
    // One of the price panel's buttons.
    eng::Button* pricePanelButton(Panel::Child child) {
        return pricePanelContent().child(child)->gameObject().getComponent<eng::Button>();
    }
    // Which entries of one of the panel's per-product groups are shown.
    std::vector<int> shownEntries(Panel::Child group) {
        eng::Transform& entries = *pricePanelContent().child(group);
        std::vector<int> out;
        for (int i = 0; i < entries.childCount(); ++i)
            if (entries.child(i)->gameObject().activeSelf()) out.push_back(i);
        return out;
    }
    std::string panelAmount(const char* box) {
        return object(box).transform().child(Panel::kBoxLabel)->gameObject().getComponent<eng::TextLabel>()->text();
    }

    // ---- the player's errands

    // Pause, wait out the advert notice, press Restart, and wait for the store scene to be back.
    void restartFromThePauseMenu() {
        const eng::Ref<game::Tutorial> oldHub = game::Tutorial::instanceTut;
        ASSERT_TRUE(press(game::Pausebtn::instance->Pausebtns));
        ASSERT_TRUE(shown(game::Pausebtn::instance->PausePanel));
        EXPECT_FALSE(press(game::Pausebtn::instance->Restart));  // under the notice
        engine().runSeconds(2.05f);
        ASSERT_TRUE(press(game::Pausebtn::instance->Restart));
        const float took = runUntil(
            [&] {
                return eng::SceneManager::activeSceneName() == "GamePlay" && !oldHub && game::Tutorial::instanceTut &&
                       game::LevelSystem::instance;
            },
            60);
        ASSERT_GE(took, 0) << "still in " << eng::SceneManager::activeSceneName();
        frames(1);  // the scene's first frame
    }

    void lookAtTheLaptop() { lookAt(laptopObject().transform().position() + Vec3{0, 0.22f, 0}); }
    void openTheLaptop() {
        lookAtTheLaptop();
        ASSERT_TRUE(press(equip().Laptopbtn));
        ASSERT_TRUE(shown(laptop().Manager));
        frames(1);
    }

    // ---- the tutorial's steps, each as the player plays it

    // Step 6: the saved game resumes with the rack-order lesson; walking up to the laptop and looking
    // at it moves on to 8 and offers the laptop.
    void resumeAndFindTheLaptop() {
        EXPECT_EQ(step(), 6);
        EXPECT_EQ(cash(), "500.00 $");
        EXPECT_EQ(task(), "Order <color=#FFB100> Racks </color> for the store");
        EXPECT_TRUE(shown(hub().RackOrderTut));
        EXPECT_TRUE(shown(hub().WallCenter));
        EXPECT_FALSE(shown(hub().newsWrap));
        EXPECT_FALSE(shown(equip().Laptopbtn));
        frames(1);
        EXPECT_EQ(levelText(), "2");
        EXPECT_EQ(levelTask(), "Order the <color=#FFB100>Racks.</color>");

        walkIntoTheStore();
        ASSERT_NO_FATAL_FAILURE(walkPath({kInsideGate, kFrontWest, kAtLaptop}));
        lookAtTheLaptop();
        EXPECT_EQ(step(), 8);
        EXPECT_EQ(task(), "Open <color=#FFB100>Laptop</color> to buy rack");
        ASSERT_TRUE(shown(equip().Laptopbtn));
    }

    // Steps 8 to 13: the racks lesson, each rack in its turn, then the purchase.
    void buyTheRacks() {
        ASSERT_NO_FATAL_FAILURE(openTheLaptop());
        EXPECT_FALSE(shown(equip().Laptopbtn));
        EXPECT_FALSE(shown(game::Pausebtn::instance->Pausebtns));
        // Only the racks entry is open; the grocery entry is greyed out.
        EXPECT_TRUE(shown(laptop().HLRacks));
        EXPECT_FALSE(press(laptop().mainProductsbtn));
        ASSERT_TRUE(press(laptop().mainRacksbtn));
        EXPECT_EQ(step(), 10);
        EXPECT_FALSE(shown(hub().RackOrderTut));
        EXPECT_TRUE(shown(laptop().mainRacks));
        // The second rack and the buy button wait their turn under covers.
        EXPECT_FALSE(press(rackAdd(1)));
        EXPECT_FALSE(press(laptop().buyrackbtn));
        ASSERT_TRUE(press(rackAdd(0)));
        EXPECT_EQ(step(), 11);
        EXPECT_EQ(laptop().cartCashText->text(), "150 $");
        EXPECT_EQ(laptop().cartCounterText->text(), "1");
        EXPECT_FALSE(press(laptop().buyrackbtn));
        ASSERT_TRUE(press(rackAdd(1)));
        EXPECT_EQ(step(), 12);
        EXPECT_EQ(laptop().cartCashText->text(), "300 $");
        frames(1);
        EXPECT_EQ(levelTask(), "Order the <color=#FFB100>Grocery.</color>");

        // The laptop closes and both racks stand in the store.
        ASSERT_TRUE(press(laptop().buyrackbtn));
        EXPECT_EQ(step(), 13);
        EXPECT_EQ(cash(), "200.00 $");
        EXPECT_FALSE(shown(laptop().Manager));
        EXPECT_TRUE(object("FruitsRack").activeSelf());
        EXPECT_TRUE(object("DairyRack").activeSelf());
        EXPECT_FALSE(object("LargeRack").activeSelf());
        EXPECT_EQ(rackRecord(0), "SoldR1");
        EXPECT_EQ(rackRecord(1), "SoldR2");
        EXPECT_EQ(task(), "Now Open Laptop to buy <color=#FFB100>Grocery</color>");
        EXPECT_EQ(laptop().cartCashText->text(), "0");
        EXPECT_NEAR(wrap180(player().transform().eulerAngles().y), wrap180(L::kYawAfterRackPurchase.y), 0.1f);
        EXPECT_TRUE(shown(game::Pausebtn::instance->Pausebtns));
        EXPECT_FALSE(shown(equip().Laptopbtn));
    }

    // Steps 13 to 16: the grocery lesson, ending in the purchase that starts the delivery.
    void orderTheApples() {
        ASSERT_NO_FATAL_FAILURE(openTheLaptop());  // the purchase turned the player away: look back
        EXPECT_TRUE(shown(laptop().HLGrocery));
        EXPECT_FALSE(press(laptop().mainRacksbtn));
        ASSERT_TRUE(press(laptop().mainProductsbtn));
        EXPECT_EQ(step(), 14);
        EXPECT_TRUE(shown(laptop().mainProducts));
        // Buying too early only tells the player so.
        ASSERT_TRUE(press(laptop().buyprobtn));
        EXPECT_EQ(toast(), "Cart Is Empty!");
        EXPECT_EQ(step(), 14);
        // Only the tutorial's product is open; the others are locked.
        EXPECT_FALSE(press(line(1).addtoCart));
        ASSERT_TRUE(press(line(kApple).addtoCart));
        EXPECT_EQ(step(), 15);
        EXPECT_EQ(laptop().cartCashText->text(), "9 $");
        EXPECT_EQ(laptop().cartCounterText->text(), "1");
        EXPECT_FALSE(press(line(kApple).addtoCart));  // covered once added
        EXPECT_FALSE(press(laptop().backbtn));

        ASSERT_TRUE(press(laptop().buyprobtn));
        EXPECT_EQ(step(), 16);
        EXPECT_EQ(cash(), "191.00 $");
        EXPECT_FALSE(shown(laptop().Manager));
    }

    // Step 16: the cut-scene; the crate at the first drop point 4 s after the purchase with six items,
    // the end at 9.9 s (step 17), then the advert notice.
    void watchTheDelivery() {
        EXPECT_FALSE(shown(&object("PlayerCanvas")));
        EXPECT_FALSE(shown(&object("MainCamera")));
        EXPECT_TRUE(shown(&object("Vehicle")));
        EXPECT_FALSE(shown(game::LevelSystem::instance->TaskPanel));
        EXPECT_NEAR(wrap180(player().transform().eulerAngles().y), wrap180(L::kYawAtTruckStart.y), 0.1f);
        frames(1);
        EXPECT_EQ(eng::Camera::current(), object("CutSceneCamera").getComponent<eng::Camera>());

        // Seconds since the purchase.
        const float dropAt = frameSeconds() + runUntil([&] { return crate(kApple).activeSelf(); }, 5);
        EXPECT_NEAR(dropAt, 4.0f, 2 * frameSeconds());
        EXPECT_LT(glm::length(crate(kApple).transform().position() - (L::kDropPoint1 + Vec3{0, 0.3f, 0})), 0.01f);
        EXPECT_NEAR(wrap180(crate(kApple).transform().localEulerAngles().y), L::kCrateDropYaw, 0.01f);
        EXPECT_EQ(crateRecord(kApple).totalGrocery, 6);
        EXPECT_EQ(crateRecord(kApple).crateCount, 1);
        EXPECT_EQ(itemsShown(crate(kApple)), 6);
        EXPECT_EQ(groceryRecord(kApple), "Apple 1 6 -1");
        EXPECT_FALSE(crate(1).activeSelf());
        EXPECT_EQ(step(), 16);

        const int adsBefore = interstitials();
        const float endAt = dropAt + runUntil([&] { return step() == 17; }, 7);
        EXPECT_NEAR(endAt, 9.9f, 2 * frameSeconds());
        EXPECT_TRUE(shown(&object("PlayerCanvas")));
        EXPECT_TRUE(shown(&object("MainCamera")));
        EXPECT_FALSE(shown(&object("Vehicle")));
        EXPECT_TRUE(shown(game::Pausebtn::instance->Pausebtns));
        EXPECT_TRUE(shown(game::LevelSystem::instance->TaskPanel));
        EXPECT_TRUE(shown(hub().PickProductTut));
        EXPECT_EQ(task(), "Place all the <color=#FFB100>Products</color> in Rack ");
        EXPECT_TRUE(shown(hub().LoadingAd));
        EXPECT_EQ(interstitials(), adsBefore);
        engine().runSeconds(2.05f);
        EXPECT_FALSE(shown(hub().LoadingAd));
        EXPECT_EQ(interstitials(), adsBefore + 1);
        EXPECT_EQ(levelText(), "3");
        EXPECT_EQ(levelTask(), "Place the <color=#FFB100>Products</color> in Racks");
        EXPECT_EQ(eng::Camera::current(), object("MainCamera").getComponent<eng::Camera>());
        // The laptop is not offered again until the first customers are served.
        lookAtTheLaptop();
        EXPECT_FALSE(shown(equip().Laptopbtn));
    }

    // Step 17: fetch the crate from the delivery bay and carry it into area A's shelf zone.
    void carryTheCrateToItsShelf() {
        ASSERT_NO_FATAL_FAILURE(walkPath({kFrontWest, kInsideGate, kOutsideGate, kAtDropPoint}));
        apples = &crate(kApple);
        lookAt(*apples);
        ASSERT_TRUE(press(equip().Pickbtn));
        EXPECT_TRUE(equip().crateEquip);
        EXPECT_FALSE(shown(hub().PickProductTut));
        EXPECT_TRUE(shown(hub().PlaceProductTut));
        engine().runSeconds(0.15f);
        EXPECT_TRUE(shown(equip().Stock));
        EXPECT_EQ(equip().StockText->text(), "6");
        EXPECT_TRUE(shown(equip().Throwbtn));

        ASSERT_NO_FATAL_FAILURE(walkPath({kOutsideGate, kInsideGate}));
        EXPECT_FALSE(shown(equip().Placebtn));
        ASSERT_NO_FATAL_FAILURE(walkTo(kAppleShelf));
        ASSERT_TRUE(shown(equip().Placebtn));
        EXPECT_FALSE(shown(equip().Throwbtn));
    }

    // Steps 17 to 18: six presses move the six items onto the apples' slot at the default price; a
    // seventh is refused.
    void placeTheSixApples() {
        eng::GameObject& shelf = *slot(kApple).product;
        for (int placed = 1; placed <= 6; ++placed) {
            ASSERT_TRUE(press(equip().Placebtn)) << "item " << placed;
            EXPECT_EQ(slot(kApple).Counter, placed);
            EXPECT_EQ(itemsShown(shelf), placed);
            EXPECT_EQ(itemsShown(*apples), 6 - placed);
            EXPECT_EQ(equip().StockText->text(), std::to_string(6 - placed));
            if (placed < 6) {
                EXPECT_EQ(step(), 17);
            }
        }
        EXPECT_TRUE(priceTag(kApple).activeSelf());
        EXPECT_EQ(tagText(kApple), "1.50 $");
        EXPECT_EQ(priceRecord(kApple), "1.5");
        EXPECT_EQ(groceryRecord(kApple), "Apple 0 0 5");
        EXPECT_EQ(float(GlobalValues::Crate), 0.0f);
        EXPECT_EQ(step(), 18);
        EXPECT_EQ(task(), "Dump the <color=#FFB100>Empty Crate</color> in Dustbin");
        EXPECT_FALSE(shown(hub().PlaceProductTut));
        EXPECT_TRUE(shown(hub().garbageThroughTut));
        frames(1);
        EXPECT_EQ(levelTask(), "Set the Product <color=#FFB100>Price.</color>");

        ASSERT_TRUE(press(equip().Placebtn));
        EXPECT_EQ(toast(), "This Rack is full!");
        EXPECT_FALSE(shown(equip().Placebtn));
        EXPECT_EQ(slot(kApple).Counter, 6);
    }

    // Step 18: out of the zone Throw comes back; the empty crate goes into the dustbin, which parks it
    // hidden at its drop point.
    void binTheEmptyCrate() {
        ASSERT_NO_FATAL_FAILURE(walkTo(kInsideGate));
        EXPECT_TRUE(shown(equip().Throwbtn));
        ASSERT_NO_FATAL_FAILURE(walkTo(kFrontWest));
        // Held up over the bin, it drops in.
        ASSERT_NO_FATAL_FAILURE(throwIntoTheBin(1.0f, kBin + Vec3{0, 0.9f, 0}));
        EXPECT_FALSE(apples->activeSelf());
        EXPECT_EQ(&apples->transform(), laptop().Grocery->transform().child(kApple));
        EXPECT_LT(glm::length(apples->transform().localPosition() - L::kDropPoint1), 0.01f);
        EXPECT_EQ(task(), "Go to Racks & <color=#FFB100>Set Price</color> to Earn Profit");
        EXPECT_TRUE(shown(hub().SetPriceTut));
        EXPECT_FALSE(shown(hub().garbageThroughTut));
        EXPECT_TRUE(equip().CrateCheck);
    }

    // Steps 18 to 19: price the apples at 1.80 in the price panel.
    void priceTheApples() {
        ASSERT_NO_FATAL_FAILURE(walkPath({kFrontWest, kInsideGate, kAppleShelf}));
        lookAt(priceTag(kApple));
        ASSERT_TRUE(press(equip().Setpricebtn));
        ASSERT_TRUE(shown(game::SetPrice::instance->setPricePanel));
        EXPECT_FALSE(shown(equip().Setpricebtn));
        EXPECT_EQ(panelAmount("CostBox"), "1.50 $");
        EXPECT_EQ(panelAmount("PriceBox"), "1.50 $");
        EXPECT_EQ(panelAmount("ProfitBox"), "0.00 $");
        EXPECT_EQ(shownEntries(Panel::Names), std::vector<int>{kApple});
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(press(pricePanelButton(Panel::Plus)));
        ASSERT_TRUE(press(pricePanelButton(Panel::Minus)));
        EXPECT_EQ(panelAmount("PriceBox"), "1.80 $");
        EXPECT_EQ(panelAmount("ProfitBox"), "0.30 $");
        ASSERT_TRUE(press(pricePanelButton(Panel::Ok)));
        EXPECT_FALSE(shown(game::SetPrice::instance->setPricePanel));
        EXPECT_EQ(step(), 19);
        EXPECT_EQ(tagText(kApple), "1.80 $");
        EXPECT_EQ(priceRecord(kApple), "1.8");
        EXPECT_EQ(task(), "Go Outside the store & <color=#FFB100>Open it</color> for Customers");
        EXPECT_TRUE(shown(hub().OpenStoreTut));
        EXPECT_FALSE(shown(hub().SetPriceTut));
        frames(1);
        EXPECT_EQ(levelTask(), "Open the <color=#FFB100>Store.</color>");
    }

    // Steps 19 to 20: open the store with its sign.
    void openTheStore() {
        ASSERT_NO_FATAL_FAILURE(walkTo(kInsideGate));
        ASSERT_NO_FATAL_FAILURE(openTheStoreWithItsSign());
        EXPECT_EQ(levelText(), "4");
        EXPECT_EQ(levelTask(), "Stand at the <color=#FFB100>Counter.</color>");
    }

    // After the restart: the racks, the crates, the shelf, its tag and the cash as they were left.
    void expectTheStoreAsItWasLeft() {
        EXPECT_EQ(step(), 20);
        EXPECT_EQ(cash(), "191.00 $");
        // The racks stand in the store; their offers on the laptop are sold.
        EXPECT_TRUE(object("FruitsRack").activeSelf());
        EXPECT_TRUE(object("DairyRack").activeSelf());
        EXPECT_FALSE(object("LargeRack").activeSelf());
        EXPECT_FALSE(object("FreezerRack").activeSelf());
        EXPECT_TRUE(laptop().Sold1->activeSelf());
        EXPECT_TRUE(laptop().Sold2->activeSelf());
        // Past the grocery lesson its highlights lose their tweens.
        EXPECT_EQ(laptop().Pro1Anim->getComponent<eng::Tween>(), nullptr);
        EXPECT_EQ(laptop().Rack1Anim->getComponent<eng::Tween>(), nullptr);
        for (int rack : {0, 1})
            for (int c = 0; c < game::GameManager::RackCard::kOfferChildren; ++c)
                EXPECT_FALSE(rackAdd(rack)->transform().parent()->child(c)->gameObject().activeSelf())
                    << "rack " << rack << " card child " << c;
        // The emptied crate stays away, lifted by the restore; no other crate was ever delivered.
        EXPECT_FALSE(crate(kApple).activeSelf());
        EXPECT_LT(glm::length(crate(kApple).transform().position() - (L::kDropPoint1 + Vec3{0, 0.3f, 0})), 0.01f);
        EXPECT_EQ(crateRecord(kApple).totalGrocery, 0);
        EXPECT_EQ(crateRecord(kApple).crateCount, 0);
        EXPECT_EQ(itemsShown(crate(kApple)), 0);
        for (int product = 1; product < game::PlaceProduct::kSlots; ++product)
            EXPECT_FALSE(crate(product).activeSelf()) << "crate " << product;
        // The shelf holds its six apples, tagged with the price that was set.
        EXPECT_EQ(slot(kApple).Counter, 6);
        EXPECT_EQ(itemsShown(*slot(kApple).product), 6);
        EXPECT_TRUE(priceTag(kApple).activeSelf());
        EXPECT_EQ(tagText(kApple), "1.8 $");
        EXPECT_FALSE(laptop().plces->GorceryFinished);
        // The store is closed again and the tutorial asks to open it.
        EXPECT_FALSE(equip().StoreStatusCheck);
        EXPECT_TRUE(object("CloseStore").activeSelf());
        EXPECT_EQ(task(), "<color=#FFB100>Open </color> the Store for Customers");
        EXPECT_TRUE(shown(hub().OpenStoreTut));
        EXPECT_TRUE(shown(hub().WallCenter));
        EXPECT_EQ(levelText(), "4");
    }

    eng::Ref<eng::GameObject> apples;  // the delivered crate, also while it is carried
};

TEST_F(StoreE2ETest, FromTheRacksToTheOpenStoreAndBackAfterARestart) {
    seedSavedGameAtRacks();
    loadGamePlay();
    ASSERT_NO_FATAL_FAILURE(resumeAndFindTheLaptop());
    ASSERT_NO_FATAL_FAILURE(buyTheRacks());
    ASSERT_NO_FATAL_FAILURE(orderTheApples());
    ASSERT_NO_FATAL_FAILURE(watchTheDelivery());
    ASSERT_NO_FATAL_FAILURE(carryTheCrateToItsShelf());
    ASSERT_NO_FATAL_FAILURE(placeTheSixApples());
    ASSERT_NO_FATAL_FAILURE(binTheEmptyCrate());
    ASSERT_NO_FATAL_FAILURE(priceTheApples());
    ASSERT_NO_FATAL_FAILURE(openTheStore());
    ASSERT_NO_FATAL_FAILURE(restartFromThePauseMenu());
    expectTheStoreAsItWasLeft();
}

}  // namespace
