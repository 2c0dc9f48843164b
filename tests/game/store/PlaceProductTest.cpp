#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <cmath>

#include "engine/anim/Outline.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/TextLabel.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layers.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/data/RackLayout.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/LaptopStandIn.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SameValues.h"
#include "game/store/SetPrice.h"
#include "game/store/Tutorial.h"
#include "support/EngineTest.h"
#include "support/GamePlayTest.h"
#include "support/Records.h"

using game::GlobalValues;
using game::GroceryCounter;
using game::PlaceProduct;

namespace {

using testsupport::groceryRecord;
using testsupport::priceRecord;

// Indices into the product table, which are also the positions of the crates and of the slots in a
// zone's list. Apple and mango belong to the first zone; cake belongs to another, which makes it
// the wrong crate there.
constexpr int kApple = 0, kMango = 1, kCake = 7;

// The index selects the record that the value is written to, so it has to be assigned first.
void seedGrocery(int product, const std::string& value) {
    GlobalValues::GroceryIndex = product;
    GlobalValues::GroceryValue = value;
}

// The store's products area (crates, display objects, the three zones) with a player who carries
// crates in and out of the zones. The hub, the laptop and the player's targeting are stand-ins that
// never run: only their fields are used.
class PlaceProductTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalValues::resetProcessFields();
        game::layers::configure();
    }

    // Builds everything; records must be seeded before (the zones rebuild the shelves at the first
    // frame). `beforeStart` runs between building and the first frame.
    void build(const std::function<void()>& beforeStart = {}) {
        // The steps are ordered: scene objects first, then the singletons the zones use, then the
        // player, then the test's own changes, and only then the first frame, in which the zones
        // start.
        game::SceneIndex index;
        game::gameplay::buildProducts(index);
        grocery = index.find("Grocery");
        // By product: a carried crate leaves the crate parent, so its children's indices shift.
        crates.clear();
        for (int i = 0; i < game::data::kProductCount; ++i) crates.push_back(&grocery->transform().child(i)->gameObject());
        // Pushed in zone order, so index 0 is the first zone. The list is only appended to here: a
        // test that builds twice has to clear it in between.
        for (const char* name : {"ShelEnter", "ShelEnter1", "ShelEnter2"})
            zones.push_back(index.find(name)->getComponent<PlaceProduct>());

        eng::GameObject& hubObject = eng::createObject("Hub");
        // Switched off before the component is added, so the tutorial never starts and its fields
        // hold just what is assigned here. The instance is therefore registered by hand.
        hubObject.setActive(false);
        auto& hub = hubObject.addComponent<game::Tutorial>();
        game::Tutorial::instanceTut = &hub;
        hub.task = &hidden("task");
        hub.Text1 = &hub.task->addComponent<eng::Text>();
        hub.toast = &hidden("toast");
        hub.Text2 = &hub.toast->addComponent<eng::Text>();
        // Starts visible, unlike the other hints, so that a test can see it being switched off
        // when the tutorial leaves the placing step.
        hub.PlaceProductTut = &shown("PlaceProductTut");
        hub.garbageThroughTut = &hidden("garbageThroughTut");
        hub.SetPriceTut = &hidden("SetPriceTut");

        game::GameManager& manager = storetest::laptopStandIn();
        manager.Grocery = grocery;
        manager.plces = zones[0];

        player = &eng::createObject("Player");
        // The zones check this tag on whatever enters; with another tag the player is ignored even
        // while carrying a crate.
        player->setTag("Player");
        player->setLayer(game::layers::Player);
        player->transform().setPosition(kOutside);
        player->addComponent<eng::CharacterController>(0.3f, 1.8f);
        // The targeting behaviour stays off; it only registers the hand and holds the buttons.
        equip = &player->addComponent<game::Equip>();
        equip->setEnabled(false);
        eng::GameObject& holdPoint = eng::createObject("HoldPoint", &player->transform());
        equip->CameraTransform = &holdPoint.transform();
        // Place hidden and Throw visible is the state outside a zone. Entering with a fitting
        // crate swaps the two, and leaving swaps them back.
        equip->Placebtn = &button("Place", false);
        equip->Throwbtn = &button("Throw", true);
        equip->StockText = &eng::createObject("StockText").addComponent<eng::Text>();

        if (beforeStart) beforeStart();
        frames(1);
    }

    eng::GameObject& shown(const char* name) { return eng::createObject(name); }
    eng::GameObject& hidden(const char* name) {
        eng::GameObject& o = eng::createObject(name);
        o.setActive(false);
        return o;
    }
    eng::Button& button(const char* name, bool visible) {
        eng::GameObject& o = eng::createObject(name);
        auto& b = o.addComponent<eng::Button>();
        o.setActive(visible);
        return b;
    }

    eng::GameObject& crate(int product) { return *crates[product]; }
    GroceryCounter& record(int product) { return *crate(product).getComponent<GroceryCounter>(); }

    // Puts a crate in the player's hand, as picking it up does.
    eng::GameObject& carry(eng::GameObject& object) {
        object.setActive(true);
        // Neither physics nor collisions may move the crate while it is in the hand: the body
        // turns kinematic and the collider goes off before it is attached to the hold point.
        if (auto* body = object.getComponent<eng::Rigidbody>()) body->setKinematic(true);
        if (auto* collider = object.getComponent<eng::Collider>()) collider->setEnabled(false);
        object.transform().setParent(equip->CameraTransform.get(), false);
        object.transform().setLocalPosition({0, 0, 0});
        // Set for crates only, so a held bag or newspaper leaves it false.
        equip->crateEquip = object.compareTag("Crates");
        return object;
    }
    // Sets the counts on the record directly, after the zones have started, so the saved records
    // play no part in what the crate holds.
    eng::GameObject& carryCrate(int product, int items, int crates) {
        record(product).totalGrocery = items;
        record(product).crateCount = crates;
        return carry(crate(product));
    }

    void walkTo(const eng::Vec3& position) {
        player->transform().setPosition(position);
        // Several frames give physics time to report the zone being entered or left before the
        // test looks at the buttons.
        frames(3);
    }
    eng::Vec3 zoneCenter(int zone) const { return zones[zone]->transform().position(); }
    void enterZone(int zone) { walkTo(zoneCenter(zone)); }
    void leave() { walkTo(kOutside); }

    bool press() { return eng::EventSystem::current().press(*equip->Placebtn); }
    bool placeShown() const { return equip->Placebtn->gameObject().activeSelf(); }
    bool throwShown() const { return equip->Throwbtn->gameObject().activeSelf(); }

    // The zones keep separate lists over the same display objects, so a counter belongs to a zone
    // while the visible items are shared by the three.
    PlaceProduct::ShelfProducts& slot(int product, int zone = 0) { return zones[zone]->shelfproducts[product]; }
    int itemsShown(int product) {
        int n = 0;
        // The first six children of a display are its items; each active one adds 1.
        for (int i = 0; i < 6; ++i) n += slot(product).product->transform().child(i)->gameObject().activeSelf();
        return n;
    }
    bool tagShown(int product) { return slot(product).priceTag()->activeSelf(); }
    std::string tagText(int product) { return slot(product).tagLabel()->text(); }
    int crateModelsShown(int product) {
        int n = 0;
        // A crate's first six children are its item models, counted the same way.
        for (int i = 0; i < 6; ++i) n += crate(product).transform().child(i)->gameObject().activeSelf();
        return n;
    }
    game::Tutorial& hub() { return *game::Tutorial::instanceTut; }

    // Far enough from the zones that moving here counts as leaving.
    static constexpr eng::Vec3 kOutside{100.2f, 1.4f, -75.0f};
    eng::GameObject* grocery = nullptr;
    std::vector<eng::GameObject*> crates;
    std::vector<PlaceProduct*> zones;
    eng::GameObject* player = nullptr;
    game::Equip* equip = nullptr;
};

// Six items go from crate to slot one press at a time. After press k the slot shows k items and
// the crate 6 - k, so after the fourth there are 4 and 2.
TEST_F(PlaceProductTest, AFullCrateFillsItsSlotItemByItem) {
    build();
    GlobalValues::TutorialStart = 17;
    carryCrate(kApple, 6, 1);
    enterZone(0);
    EXPECT_TRUE(placeShown());
    EXPECT_FALSE(throwShown());
    EXPECT_EQ(equip->Placebtn->onClick.runtimeListenerCount(), 2);

    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(press());
        EXPECT_EQ(slot(kApple).Counter, k);
        EXPECT_EQ(itemsShown(kApple), k);
        EXPECT_EQ(crateModelsShown(kApple), 6 - k);
        EXPECT_EQ(equip->StockText->text(), std::to_string(6 - k));
        // The sixth item sets the store-wide count back to 0 instead of 6, so that value is
        // checked after the loop.
        if (k < 6) {
            EXPECT_EQ(float(GlobalValues::Crate), float(k));
        }
    }
    EXPECT_TRUE(tagShown(kApple));
    EXPECT_EQ(tagText(kApple), "1.50 $");
    EXPECT_EQ(priceRecord(kApple), "1.5");
    EXPECT_EQ(float(GlobalValues::Crate), 0.0f);
    EXPECT_EQ(record(kApple).crateCount, 0);
    // The fields are the product name, the crates left, the items left in the crate and the last
    // filled place counted from 0. A full slot of six therefore ends in 5.
    EXPECT_EQ(groceryRecord(kApple), "Apple 0 0 5");
    EXPECT_TRUE(log.contains("GroceryValue is Apple 0 0 5"));

    // The sixth item of the tutorial's first crate moves it to pricing.
    EXPECT_EQ(float(GlobalValues::TutorialStart), 18.0f);
    EXPECT_TRUE(hub().task->activeSelf());
    EXPECT_EQ(hub().Text1->text(), "Dump the <color=#FFB100>Empty Crate</color> in Dustbin");
    EXPECT_FALSE(hub().PlaceProductTut->activeSelf());
    EXPECT_TRUE(hub().garbageThroughTut->activeSelf());

    // A seventh press is refused: the slot is full (and so is this crate empty).
    ASSERT_TRUE(press());
    // The press reaches the button, but the counter must stay at 6. The button then disappears and
    // a toast takes over for 5 s.
    EXPECT_EQ(slot(kApple).Counter, 6);
    EXPECT_FALSE(placeShown());
    EXPECT_TRUE(hub().toast->activeSelf());
    EXPECT_EQ(hub().Text2->text(), "This Rack is full!");
    EXPECT_TRUE(log.contains("Rack is Full"));
    engine().runSeconds(5.1f);
    EXPECT_FALSE(hub().toast->activeSelf());
}

// The crate has only six models, so while it holds six or more items they all stay visible: going
// from 12 to 6 hides none. Half the stock is one crate's worth, so the crate count falls from 2 to
// 1.
TEST_F(PlaceProductTest, ACrateOfTwelveKeepsItsModelsUntilSixAreLeft) {
    build();
    carryCrate(kMango, 12, 2);
    enterZone(0);
    for (int k = 0; k < 6; ++k) press();
    EXPECT_EQ(crateModelsShown(kMango), 6);
    EXPECT_EQ(record(kMango).totalGrocery, 6);
    EXPECT_EQ(record(kMango).crateCount, 1);
    EXPECT_EQ(groceryRecord(kMango), "Mango 1 6 5");

    // The slot is full: the crate keeps its six.
    press();
    // Nothing may be taken from the crate when the slot refuses the item, neither from the count
    // nor from the saved record.
    EXPECT_EQ(record(kMango).totalGrocery, 6);
    EXPECT_EQ(crateModelsShown(kMango), 6);
    EXPECT_EQ(groceryRecord(kMango), "Mango 1 6 5");
}

// The placed-item count covers the whole store: 4 earlier items and 2 mangoes make 6. The count
// returns to 0 and the crate in hand is charged, although only two items came from it; the apple
// crate keeps its count.
TEST_F(PlaceProductTest, TheSixthItemOfTheStoreUsesUpTheCrateItCameFrom) {
    build([] { GlobalValues::Crate = 4; });  // four items already placed from another crate
    carryCrate(kMango, 6, 1);
    record(kApple).crateCount = 1;
    enterZone(0);
    press();
    press();
    EXPECT_EQ(float(GlobalValues::Crate), 0.0f);
    EXPECT_EQ(record(kMango).crateCount, 0);
    EXPECT_EQ(record(kApple).crateCount, 1);
}

TEST_F(PlaceProductTest, EveryPlacedItemPutsTheDefaultPriceBack) {
    build([] { GlobalValues::TutorialStart = 24; });
    carryCrate(kApple, 6, 1);
    enterZone(0);
    press();
    // Imitates a price chosen by the player in both places where it is kept, the tag and the
    // record. The next placed item must set both back to 1.50.
    slot(kApple).tagLabel()->setText("1.80 $");
    GlobalValues::PriceIndex = kApple;
    GlobalValues::PriceValue = "1.8";
    press();
    EXPECT_EQ(tagText(kApple), "1.50 $");
    EXPECT_EQ(priceRecord(kApple), "1.5");
    EXPECT_EQ(int(GlobalValues::LevelPoints), 10);  // 5 a piece from step 24
}

TEST_F(PlaceProductTest, TheWrongThingInAZoneOnlyShowsTheWrongRackToast) {
    struct Case {
        const char* what;
        // A function and not an object, because the table is written before build() has created
        // anything to carry. It receives the fixture as a parameter, which works because the
        // fixture's helpers are public.
        std::function<eng::GameObject&(PlaceProductTest&)> held;
    };
    const Case cases[] = {
        {"garbage bag", [](PlaceProductTest& t) -> eng::GameObject& {
             eng::GameObject& bag = eng::createObject("GarbageBag");
             bag.setTag("Garbage");
             return t.carry(bag);
         }},
        {"newspaper", [](PlaceProductTest& t) -> eng::GameObject& {
             eng::GameObject& paper = eng::createObject("Icosphere");
             paper.setTag("News");
             return t.carry(paper);
         }},
        {"crate of area B", [](PlaceProductTest& t) -> eng::GameObject& { return t.carryCrate(kCake, 6, 1); }},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject& held = c.held(*this);
        enterZone(0);
        EXPECT_TRUE(hub().toast->activeSelf());
        EXPECT_EQ(hub().Text2->text(), "This is not a Right Rack");
        EXPECT_TRUE(log.contains("Not the right Rack for this Product"));
        // No listener at all means that the refusal happens on entry, before the button is wired,
        // and not when it is pressed.
        EXPECT_EQ(equip->Placebtn->onClick.runtimeListenerCount(), 0);
        EXPECT_FALSE(placeShown());
        EXPECT_TRUE(throwShown());
        // Puts the player back outside with empty hands for the next case. The wait lets the toast
        // run out and the log is cleared, so the next case has to produce its own.
        leave();
        held.transform().setParent(nullptr);
        held.setActive(false);
        equip->crateEquip = false;
        engine().runSeconds(3.1f);
        log.clear();
    }
}

TEST_F(PlaceProductTest, NothingHappensForEmptyHandsOrAnObjectThatIsNotThePlayer) {
    build();
    enterZone(0);
    // This log line marks an entry that the zone has accepted, so its absence shows that the check
    // stopped before any wiring.
    EXPECT_FALSE(log.contains("From Here 1"));

    leave();
    carryCrate(kApple, 6, 1);
    // Retagged with the crate already in hand, so the tag is the only thing that differs from a
    // successful entry.
    player->setTag("Untagged");
    enterZone(0);
    EXPECT_FALSE(log.contains("From Here 1"));
    EXPECT_FALSE(placeShown());
}

TEST_F(PlaceProductTest, LeavingTakesThePlaceButtonAwayAndReEntryWiresItOnce) {
    build();
    carryCrate(kApple, 6, 1);
    enterZone(0);
    leave();
    EXPECT_FALSE(placeShown());
    EXPECT_TRUE(throwShown());
    EXPECT_EQ(equip->Placebtn->onClick.runtimeListenerCount(), 0);

    // Back in: one press places exactly one item.
    enterZone(0);
    // Still two listeners after the second entry, and not four: the first pair was removed on
    // leaving. A leftover pair would make one press place two items.
    EXPECT_EQ(equip->Placebtn->onClick.runtimeListenerCount(), 2);
    press();
    EXPECT_EQ(slot(kApple).Counter, 1);

    // Anything the zone sees leaving unwires it, even with the player still inside.
    eng::GameObject& other = eng::createObject("OtherPlayerCollider");
    // On the player's layer, so the zone notices it, but without the player's tag. Its entry
    // changes nothing, yet its exit takes the button away.
    other.setLayer(game::layers::Player);
    other.addComponent<eng::CharacterController>(0.3f, 1.8f);
    other.transform().setPosition(zoneCenter(0) + eng::Vec3{1, 0, 0});
    frames(3);
    other.transform().setPosition(kOutside + eng::Vec3{5, 0, 0});
    frames(3);
    EXPECT_FALSE(placeShown());
    EXPECT_EQ(equip->Placebtn->onClick.runtimeListenerCount(), 0);
}

TEST_F(PlaceProductTest, TheSlotIsChosenByTheCratesName) {
    build();
    carryCrate(kMango, 6, 1);
    enterZone(0);
    // All products share each zone's list, so the crate's name has to find the position: Mango
    // gives 1, and the apple slot stays empty.
    EXPECT_EQ(zones[0]->chosenSlot(), kMango);
    press();
    EXPECT_EQ(slot(kMango).Counter, 1);
    EXPECT_EQ(slot(kApple).Counter, 0);
}

// Each row gives a saved record, the crate's own count and the expected shelf. The filled places
// are the last place plus one: "Apple 1 3 2" gives 3 items, and -1 gives 0. The crate's models
// follow its own count, at most 6 and never below 0. A record that cannot be read leaves the
// crate's models untouched.
TEST_F(PlaceProductTest, TheShelvesAreRebuiltFromTheRecords) {
    struct Case {
        const char* record;
        int crateItems;  // the crate's count as the laptop's restore left it
        int counter;
        int crateModels;
    };
    const Case cases[] = {
        {"Apple 1 3 2", 3, 3, 3},
        {"Apple 1 3 -1", 3, 0, 3},   // emptied by sales: nothing shown, the crate rule still holds
        {"Apple 1 9 5", 9, 6, 6},    // a crate with more than five keeps its models
        {"Apple 1 3 6", 3, 0, 6},    // a last place above 5 is skipped
        {"Apple 1 3", 3, 0, 6},      // too few fields
        {"Apple 1 x 2", 3, 0, 6},    // not a number
        {"Apple 0 -2 0", -2, 1, 0},  // a negative count hides every model there is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Each row needs a store that has never started, so engine, saved values and the zone list
        // are cleared before the record is seeded.
        engine().reset();
        eng::prefs().reset();
        zones.clear();
        seedGrocery(kApple, c.record);
        // Set between building and the first frame, because the zones read the crate's count while
        // they rebuild.
        build([&] { record(kApple).totalGrocery = c.crateItems; });
        // The three zones read the same record, so their separate lists have to agree on the
        // counter.
        for (int z = 0; z < 3; ++z) EXPECT_EQ(slot(kApple, z).Counter, c.counter);
        EXPECT_EQ(itemsShown(kApple), c.counter);
        EXPECT_EQ(tagShown(kApple), c.counter > 0);
        EXPECT_EQ(crateModelsShown(kApple), c.crateModels);
        EXPECT_EQ(zones[0]->GorceryFinished, c.counter == 0);
    }
}

// The empty-shelf message repeats every 30 s and comes once from each of the three zones, so the
// log holds 3 lines after the first period and 6 after the second. The toast waits for step 20.
TEST_F(PlaceProductTest, AnEmptyStoreIsFinishedAtOnceAndToastsFromStepTwenty) {
    build([] { GlobalValues::TutorialStart = 19; });
    for (PlaceProduct* zone : zones) EXPECT_TRUE(zone->GorceryFinished);
    engine().runSeconds(30.1f);
    EXPECT_EQ(log.count("Shelf is out of stock"), 3);
    EXPECT_FALSE(hub().toast->activeSelf());

    GlobalValues::TutorialStart = 20;
    engine().runSeconds(30.0f);
    EXPECT_EQ(log.count("Shelf is out of stock"), 6);
    EXPECT_TRUE(hub().toast->activeSelf());
    EXPECT_EQ(hub().Text2->text(), "Grocery Stock Ended!");

    // One item anywhere ends it.
    carryCrate(kApple, 6, 1);
    enterZone(0);
    press();
    frames(2);  // the count reaches the other zones' lists with the next copy
    EXPECT_FALSE(zones[2]->GorceryFinished);
}

TEST_F(PlaceProductTest, AStartAtStepEighteenPointsToThePricesThenMovesOn) {
    build([this] {
        GlobalValues::TutorialStart = 18;
        // Switched on by hand so that the check below proves the start hides it at this step.
        crate(kApple).setActive(true);
    });
    EXPECT_FALSE(crate(kApple).activeSelf());
    EXPECT_TRUE(hub().task->activeSelf());
    EXPECT_EQ(hub().Text1->text(), "Go to Racks & <color=#FFB100>Set Price</color> to Earn Profit");
    EXPECT_TRUE(hub().SetPriceTut->activeSelf());
    // Brackets the 6 s hint: the step is still 18 after 5.9 s and becomes 19 within the next 0.2
    // s. The task panel closes then, while the price pointer stays visible.
    engine().runSeconds(5.9f);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 18.0f);
    engine().runSeconds(0.2f);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 19.0f);
    EXPECT_FALSE(hub().task->activeSelf());
    EXPECT_TRUE(hub().SetPriceTut->activeSelf());
}

TEST_F(PlaceProductTest, TheStepEighteenHintNeverMovesTheTutorialBack) {
    build([] { GlobalValues::TutorialStart = 18; });
    engine().runSeconds(2);
    // Set while the hint is still waiting. When its 6 s end, writing 19 would take the player back
    // a step, so the delayed move must leave 20 alone.
    GlobalValues::TutorialStart = 20;  // priced and opened within the six seconds
    engine().runSeconds(5);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 20.0f);
}

// ---- in the store scene

class ProductsInStoreTest : public testsupport::GamePlayTest {
protected:
    // Turns the player and its camera so that the view ray meets `target`.
    void aimAt(const eng::Vec3& target) {
        eng::GameObject& player = object("Player");
        eng::Transform& camera = object("MainCamera").transform();
        const eng::Vec3 d = target - camera.position();
        // Yaw turns the player and pitch tilts only the camera. Yaw is 0 along +z, so an offset of
        // (1, 0, 1) gives 45 degrees. Pitch is positive downwards, so (0, -1, 1) gives 45 as well.
        const float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0f / 3.14159265f;
        player.transform().setEulerAngles({0, yaw, 0});
        camera.setLocalEulerAngles({pitch, 0, 0});
        // The targeting works in frame steps, so it needs time to pick up the new view before a
        // button is pressed.
        frames(2);
    }
    void teleport(const eng::Vec3& position) {
        object("Player").transform().setPosition(position);
        frames(3);
    }
    bool press(const eng::Ref<eng::Button>& button) { return eng::EventSystem::current().pressButton(button); }
};

TEST_F(ProductsInStoreTest, TheSceneHoldsCratesShelvesAndZonesInProductOrder) {
    loadGamePlay();
    eng::Transform& grocery = object("Grocery").transform();
    // With no offset or turn on the parent, a crate's local position equals its world position, so
    // positions written in either form agree.
    EXPECT_EQ(grocery.position(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(grocery.rotation(), eng::Quat(1, 0, 0, 0));
    eng::Transform& shelves = object("ShelfProducts").transform();
    ASSERT_EQ(grocery.childCount(), game::data::kProductCount);
    ASSERT_EQ(shelves.childCount(), game::data::kProductCount);
    // One index must name the same product in the table, among the crates and among the displays,
    // because shelving and pricing look things up by position.
    for (int i = 0; i < game::data::kProductCount; ++i) {
        const auto& p = game::data::kProducts[i];
        SCOPED_TRACE(std::string(p.name));
        eng::GameObject& c = grocery.child(i)->gameObject();
        EXPECT_EQ(c.name(), p.name);
        EXPECT_EQ(c.tag(), "Crates");
        EXPECT_EQ(c.layer(), game::layers::Pickable);
        EXPECT_NE(c.getComponent<eng::Rigidbody>(), nullptr);
        EXPECT_NE(c.getComponent<eng::Collider>(), nullptr);
        EXPECT_NE(c.getComponent<eng::Outline>(), nullptr);
        ASSERT_NE(c.getComponent<GroceryCounter>(), nullptr);
        EXPECT_EQ(c.getComponent<GroceryCounter>()->crateSelfName, game::data::zoneName(p.area));

        eng::GameObject& d = shelves.child(i)->gameObject();
        EXPECT_EQ(d.name(), p.name);
        using Display = game::PlaceProduct::Display;
        // The price tag is reached by its child position, so a display with fewer children would
        // break the lookup below.
        ASSERT_GE(d.transform().childCount(), Display::kPriceTag + 1);
        eng::GameObject& spot = d.transform().child(Display::kPriceTag)->gameObject();
        EXPECT_EQ(spot.tag(), "Setprice");
        EXPECT_EQ(spot.layer(), game::layers::PriceSpot);
        EXPECT_NE(spot.getComponent<eng::Collider>(), nullptr);
        EXPECT_NE(spot.getComponent<eng::Outline>(), nullptr);
        EXPECT_NE(spot.transform().child(Display::kTagLabel)->gameObject().getComponent<eng::Text3D>(), nullptr);
    }

    const char* names[] = {"ShelEnter", "ShelEnter1", "ShelEnter2"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        eng::GameObject& z = object(name);
        EXPECT_EQ(z.layer(), game::layers::PlayerZone);
        ASSERT_NE(z.getComponent<eng::BoxCollider>(), nullptr);
        EXPECT_TRUE(z.getComponent<eng::BoxCollider>()->isTrigger());
        auto& list = z.getComponent<PlaceProduct>()->shelfproducts;
        ASSERT_EQ(int(list.size()), game::data::kProductCount);
        // The zones must refer to the very same display objects in the same order, not to copies;
        // otherwise an item placed through one zone would not show for the others.
        for (int i = 0; i < game::data::kProductCount; ++i) EXPECT_EQ(list[i].product.get(), &shelves.child(i)->gameObject());
    }
    auto* same = object("SameValues").getComponent<game::SameValues>();
    EXPECT_EQ(same->S1->gameObject().name(), "ShelEnter");
    EXPECT_EQ(same->S2->gameObject().name(), "ShelEnter1");
    EXPECT_EQ(same->S3->gameObject().name(), "ShelEnter2");
}

TEST_F(ProductsInStoreTest, ACrateCarriedToItsRackIsShelvedAndPriced) {
    GlobalValues::TutorialStart = 17;
    GlobalValues::RackIndex = 0;
    GlobalValues::RackValue = "SoldR1";
    // One crate with six items and nothing shelved yet, the state just after a delivery. It is
    // seeded before the load so that the scene puts the crate out by itself.
    seedGrocery(kApple, "Apple 1 6 -1");
    loadGamePlay();
    game::Equip& equip = *game::Equip::instance;
    eng::GameObject& apple = object("Grocery").transform().child(kApple)->gameObject();
    ASSERT_TRUE(apple.activeInHierarchy());

    // Pick it up at the drop point.
    frames(30);
    // Stands a little above and in front of the crate, close enough for the view ray to pick it
    // up.
    teleport(apple.transform().position() + eng::Vec3{0, 1.0f, -1.5f});
    aimAt(apple.transform().position());
    ASSERT_TRUE(press(equip.Pickbtn));
    frames(10);
    ASSERT_TRUE(equip.crateEquip);

    // Into area A, in front of the apples' tag.
    PlaceProduct& zone = *object("ShelEnter").getComponent<PlaceProduct>();
    eng::GameObject& tag = *zone.shelfproducts[kApple].priceTag();
    const auto& rack = game::data::kRackPlacements[0];
    // Starts from the tag and steps 1.6 units out along the rack's front, then takes standing
    // height, so the player is inside the zone and facing the shelf.
    eng::Vec3 stand = tag.transform().position() + game::data::frontDirection(rack) * 1.6f;
    stand.y = 1.4f;
    teleport(stand);
    ASSERT_TRUE(equip.Placebtn->gameObject().activeInHierarchy());
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(press(equip.Placebtn));
        frames(1);
    }
    EXPECT_EQ(zone.shelfproducts[kApple].Counter, 6);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 18.0f);

    // Hands free again (out of the zone, the empty crate thrown), a look at the tag offers Set Price,
    // which opens the panel for the apples.
    teleport({stand.x, stand.y, -62.0f});  // the aisle's end, outside the zone
    // The crate has to leave the hand outside the zone, where the Throw button is visible again.
    // Back at the rack with empty hands, a look at the tag offers pricing instead of placing.
    ASSERT_TRUE(press(equip.Throwbtn));
    frames(5);
    teleport(stand);
    aimAt(tag.transform().position());
    ASSERT_TRUE(press(equip.Setpricebtn));
    eng::GameObject& panel = object("setPricePanel");
    EXPECT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(game::SetPrice::instance->openedProduct(), kApple);
    using Panel = game::SetPrice::Panel;
    eng::Transform& content = *panel.transform().child(Panel::kContent);
    // Two steps up from the default price: 1.50 + 0.10 + 0.10 = 1.70. The tag is checked only
    // after Ok, which also closes the panel and moves the tutorial from 18 to 19.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(
            eng::EventSystem::current().press(*content.child(Panel::Plus)->gameObject().getComponent<eng::Button>()));
        frames(1);
    }
    ASSERT_TRUE(eng::EventSystem::current().press(*content.child(Panel::Ok)->gameObject().getComponent<eng::Button>()));
    EXPECT_EQ(zone.shelfproducts[kApple].tagLabel()->text(), "1.70 $");
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_EQ(float(GlobalValues::TutorialStart), 19.0f);
}

}  // namespace
