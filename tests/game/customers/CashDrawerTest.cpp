// The cash drawer, played with the mouse in its own scene, plus small fixtures for the slot rules and
// the drawer's helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layers.h"
#include "game/customers/CashBoxes.h"
#include "game/customers/CashBoxesValue.h"
#include "game/customers/CurrentCustomer.h"
#include "game/customers/GameManag.h"
#include "game/customers/MoneyController.h"
#include "game/customers/ProductManager.h"
#include "game/customers/Target.h"
#include "game/scenes/drawer/CashDrawerScene.h"
#include "support/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Input;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;
using game::GameManag;
using game::MoneyController;
using Slot = game::CashBoxesValue::Slot;

constexpr float kDragHeight = MoneyController::kDragHeight;

class CashDrawerSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // LastBool is static and outlives the scene, so a test that ended with it set would hand
        // it on to the next one; it is reset here and again in TearDown.
        MoneyController::LastBool = false;
        eng::Random::setSeed(7);
        // The layers and the scene are registered before the load, which finds the scene by its
        // name; the tick then lets its objects start.
        game::layers::configure();
        game::registerCashDrawerScene();
        eng::SceneManager::loadSceneImmediately(game::kCashDrawerSceneName);
        engine().tick();
    }
    void TearDown() override {
        MoneyController::LastBool = false;
        EngineTest::TearDown();
    }

    static GameObject& find(const std::string& name) {
        GameObject* o = eng::findObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    static eng::Camera& camera() { return *find("MoneyCamera").getComponent<eng::Camera>(); }
    static eng::Text3D& amount() { return *find("CAmount").getComponent<eng::Text3D>(); }
    static GameManag& manag() { return *eng::findObjectOfType<GameManag>(); }
    static GameObject& slot(const std::string& caption) { return find("Slot " + caption); }
    static Vec3 trayPoint() { return eng::findWithTag("Change Place")->transform().position(); }
    static MoneyController& controller(GameObject& piece) { return *piece.getComponent<MoneyController>(); }

    static Vec2 screenOf(const Vec3& world) {
        const Vec3 s = camera().worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses whatever lies under the pointer at `piece` and returns what the press reached.
    GameObject* press(GameObject& piece) {
        // Position and button are injected before one tick, so the press lands at the new place in
        // the same frame. The piece reached may be another one lying above the given one, so the
        // return value, not the argument, says what is held.
        Input::injectMousePosition(screenOf(piece.transform().position()));
        Input::injectMouseButton(0, true);
        engine().tick();
        return engine().service<eng::PointerEvents>().pressedObject();
    }
    void dragOver(const Vec3& world) {
        // The button is still down from press, so moving the pointer drags the held piece.
        Input::injectMousePosition(screenOf(world));
        engine().tick();
    }
    void release() {
        Input::injectMouseButton(0, false);
        engine().tick();
    }
    // Drags the top piece of a slot (or any piece) to a point and lets go there.
    // The handle is taken before the drop: the drop may destroy the piece at the end of its frame.
    Ref<GameObject> move(GameObject& piece, const Vec3& to) {
        Ref<GameObject> pressed = press(piece);
        EXPECT_TRUE(pressed);
        dragOver(to);
        release();
        return pressed;
    }
    Ref<GameObject> moveFromSlot(const std::string& caption, const Vec3& to) {
        eng::Transform& s = slot(caption).transform();
        // The last child is the top of the heap; the slot needs a child left, or the index would
        // be -1.
        return move(s.child(s.childCount() - 1)->gameObject(), to);
    }
    static std::vector<int> slotLayers() {
        std::vector<int> out;
        for (eng::Transform* s : eng::findWithTag("CashPlaces")->transform().children())
            out.push_back(s->gameObject().layer());
        return out;
    }
};

// The text of CAmount is the running sum that the drops read and write: 3.75 - 1 = 2.75, two more
// $1 make 0.75, a 50c leaves 0.25 and a 25c ends at 0.00. A $5 offered at 2.75 is refused.
TEST_F(CashDrawerSceneTest, GivingChangeLowersTheAmountUntilTheGivenPiecesAreCleared) {
    amount().setText("3.75");

    Ref<GameObject> first = moveFromSlot("$1", trayPoint());
    EXPECT_EQ(amount().text(), "2.75");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->compareTag("Change"));
    // On this layer the pointer's ray passes through the given piece, so it cannot be picked up
    // again or hide the tray.
    EXPECT_EQ(first->layer(), game::layers::IgnoreRaycast);
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_FALSE(first->getComponent<eng::Rigidbody>()->isKinematic());
    // The piece is free to fall once it is no longer kinematic, so only z is compared with the
    // tray.
    EXPECT_NEAR(first->transform().position().z, trayPoint().z, 1e-4f);

    // Worth more than what is left: it goes back and the amount stays.
    Ref<GameObject> five = moveFromSlot("$5", trayPoint());
    EXPECT_EQ(amount().text(), "2.75");
    ASSERT_TRUE(five);
    EXPECT_TRUE(controller(*five).SetItBack);
    EXPECT_EQ(five->transform().parent(), &slot("$5").transform());
    frames(120);
    EXPECT_FALSE(controller(*five).SetItBack);
    EXPECT_FALSE(five->compareTag("Change"));

    moveFromSlot("$1", trayPoint());
    moveFromSlot("$1", trayPoint());
    EXPECT_EQ(amount().text(), "0.75");
    moveFromSlot("50c", trayPoint());
    EXPECT_EQ(amount().text(), "0.25");
    EXPECT_FALSE(MoneyController::LastBool);
    EXPECT_EQ(eng::findAllWithTag("Change").size(), 4u);

    Ref<GameObject> last = moveFromSlot("25c", trayPoint());
    EXPECT_EQ(amount().text(), "0.00");
    engine().tick();
    EXPECT_TRUE(MoneyController::LastBool);
    EXPECT_FALSE(last);
    EXPECT_FALSE(first);
    EXPECT_TRUE(eng::findAllWithTag("Change").empty());
    // The refused $5 never got the Change tag, so the clearing passes it by.
    EXPECT_TRUE(five);
}

TEST_F(CashDrawerSceneTest, APieceDroppedOnItsOwnSlotFliesHomeAtDragHeightThenDown) {
    GameObject& top = slot("$10").transform().child(Slot::kFirstPiece)->gameObject();
    GameObject* pressed = press(top);
    ASSERT_NE(pressed, nullptr);
    MoneyController& piece = controller(*pressed);
    const Vec3 home = pressed->transform().position();
    EXPECT_EQ(piece.myFirstPos, home);
    // While a piece is held the slots are on the Default layer, where the ray of the drop can hit
    // them; after the release they ignore rays again, so a press goes through to the pieces.
    for (int layer : slotLayers()) EXPECT_EQ(layer, game::layers::Default);

    // Off the slot's centre, so the piece has a sideways way to go before it descends.
    dragOver(slot("$10").transform().position() + Vec3(0.3f, 0, 0.2f));
    EXPECT_FLOAT_EQ(pressed->transform().position().y, kDragHeight);
    release();
    for (int layer : slotLayers()) EXPECT_EQ(layer, game::layers::IgnoreRaycast);
    EXPECT_TRUE(piece.SetItBack);

    bool descended = false;
    // The limit of 200 frames ends the loop if the piece never arrives; the check of SetItBack
    // after it then fails.
    for (int i = 0; i < 200 && piece.SetItBack; ++i) {
        const Vec3 p = pressed->transform().position();
        const bool aboveHome = std::hypot(p.x - home.x, p.z - home.z) < 1e-4f;
        // The way home has two legs: sideways at drag height until x and z match, then straight
        // down. Any other height before the piece is above its home breaks that rule.
        if (!aboveHome) {
            EXPECT_NEAR(p.y, kDragHeight, 1e-4f) << "frame " << i;
        }
        // At least one frame of the flight has to be seen below drag height, so a jump straight to
        // the end does not pass.
        descended = descended || p.y < kDragHeight - 1e-3f;
        engine().tick();
    }
    EXPECT_TRUE(descended);
    EXPECT_FALSE(piece.SetItBack);
    EXPECT_FALSE(piece.moveToFirstPos);
    // Compared without tolerance: the last step has to land exactly on the stored position.
    EXPECT_EQ(pressed->transform().position(), home);
}

TEST_F(CashDrawerSceneTest, TheCustomersNoteIsFiledOnlyIntoTheSlotOfItsValue) {
    GameObject& paid = *eng::findWithTag("Payment");
    MoneyController& note = controller(paid);
    // The note's value comes from the scene, so the slot's name is built from it: a value of 20
    // gives $20.
    const std::string caption = "$" + eng::text::intText(int(note.myValue));
    const std::string owed = amount().text();
    const Vec3 home = paid.transform().position();
    EXPECT_EQ(manag().ChangeText->text(), "CHANGE: $0.00");

    // The tray and a wrong slot send it back.
    move(paid, trayPoint());
    frames(120);
    EXPECT_TRUE(paid.compareTag("Payment"));
    EXPECT_EQ(paid.transform().position(), home);
    EXPECT_EQ(amount().text(), owed);
    // A wrong slot only as long as the note itself is not a $1.
    move(paid, slot("$1").transform().position());
    frames(120);
    EXPECT_TRUE(paid.compareTag("Payment"));
    EXPECT_EQ(paid.transform().position(), home);

    GameObject& own = slot(caption);
    move(paid, own.transform().position());
    // Parent and tag change at the drop; the position has until the end of the following frames to
    // match the slot's.
    EXPECT_EQ(paid.transform().parent(), &own.transform());
    EXPECT_EQ(paid.tag(), own.getComponent<game::CashBoxesValue>()->TagOfThisBox);
    frames(120);
    EXPECT_EQ(paid.transform().position(), own.transform().position());

    // No customer piece is left: the change is worked out once, and agrees with the amount to give.
    EXPECT_TRUE(manag().CalChange);
    EXPECT_EQ(manag().ChangeText->text(), "CHANGE: $" + owed);
}

TEST_F(CashDrawerSceneTest, AnAmountThatIsNotANumberLeavesTheDroppedPieceWhereItIs) {
    amount().setText("abc");
    Ref<GameObject> piece = moveFromSlot("$1", trayPoint());
    ASSERT_TRUE(piece);
    EXPECT_EQ(amount().text(), "abc");
    // The piece is neither given nor sent home: without a readable amount, neither of the two
    // outcomes applies.
    EXPECT_FALSE(piece->compareTag("Change"));
    EXPECT_FALSE(controller(*piece).SetItBack);
    EXPECT_FLOAT_EQ(piece->transform().position().y, kDragHeight);
    // Its copy of the amount is now 0, which clears the given pieces.
    EXPECT_TRUE(MoneyController::LastBool);
}

TEST_F(CashDrawerSceneTest, AReleaseOverNothingLeavesThePieceInTheAirAndTheSlotsOpen) {
    // Without floor and table the ray of the release hits nothing at the chosen point; the tick
    // lets the destruction take effect first.
    eng::destroy(find("Floor"));
    eng::destroy(find("Table"));
    engine().tick();
    Ref<GameObject> piece = moveFromSlot("$1", {5.6f, 1.0f, 0.0f});
    ASSERT_TRUE(piece);
    frames(30);
    EXPECT_FALSE(controller(*piece).SetItBack);
    EXPECT_FLOAT_EQ(piece->transform().position().y, kDragHeight);
    // Unlike a drop on a slot, this release does not switch the slots back to IgnoreRaycast.
    for (int layer : slotLayers()) EXPECT_EQ(layer, game::layers::Default);
}

TEST_F(CashDrawerSceneTest, SwitchingTheDrawerOnHandsTheViewToTheMoneyCamera) {
    EXPECT_FALSE(eng::findObject("UiCamera"));
    EXPECT_EQ(eng::Camera::current(), &camera());
    ASSERT_TRUE(manag().ChangePlace);
    EXPECT_TRUE(manag().ChangePlace->gameObject().compareTag("Change Place"));
    // The customer standing at the counter is remembered once physics has seen it.
    EXPECT_EQ(manag().CustomerLast->lastCustomers.get(), eng::findWithTag("Customer"));
    // The counts below the view follow the drawer.
    GameObject& cell = find("Count $20");
    const auto* boxes = cell.getComponent<game::CashBoxes>();
    // The display counts the objects in the scene that carry its tag, so the expected number is
    // found the same way and does not depend on how the slots were stocked.
    EXPECT_EQ(boxes->HowMuchInscene, int(eng::findAllWithTag("Cash_20").size()));
    EXPECT_EQ(boxes->TotalMoneyInBox->text(), eng::text::intText(boxes->HowMuchInscene));
    EXPECT_FALSE(boxes->ValueIndex->activeSelf());
}

TEST_F(CashDrawerSceneTest, NextLevelCountsTheDayAndReloadsTheScene) {
    Ref<GameManag> before = &manag();
    // Read before the call, since the reload destroys this object.
    const float earned = manag().EarnedDay.toFloat();
    before->NextLevel();
    engine().tick();
    EXPECT_FALSE(before);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), game::kCashDrawerSceneName);
    EXPECT_EQ(eng::prefs().getInt("product", 0), 1);
    EXPECT_FLOAT_EQ(eng::prefs().getFloat("Money", 0), earned);

    Ref<GameManag> after = &manag();
    after->ReloadLevel();
    engine().tick();
    EXPECT_FALSE(after);
    EXPECT_NE(eng::findObjectOfType<GameManag>(), nullptr);
    // Still 1: a plain reload starts the scene again without counting a day.
    EXPECT_EQ(eng::prefs().getInt("product", 0), 1);
}

TEST_F(CashDrawerSceneTest, DelayShowsTheDayCompletedMenuAndCountsTheAdvertOnce) {
    GameManag& m = manag();
    m.startRoutine(m.Delay());
    // 1.4 seconds is just before the menu appears and 1.6 just after, which puts the delay near
    // 1.5.
    engine().runSeconds(1.4f);
    EXPECT_FALSE(m.LvlCompletedMenu->activeSelf());
    EXPECT_EQ(eng::prefs().getInt("ads", 0), 0);
    engine().runSeconds(0.2f);
    EXPECT_TRUE(m.LvlCompletedMenu->activeSelf());
    EXPECT_FALSE(m.MainMenu->activeSelf());
    EXPECT_EQ(eng::prefs().getInt("ads", 0), 1);

    m.startRoutine(m.Delay());
    engine().runSeconds(2.0f);
    // The second run finds the advert already counted and leaves the number at 1.
    EXPECT_EQ(eng::prefs().getInt("ads", 0), 1);
    m.myLastBoolOff();
    EXPECT_FALSE(MoneyController::LastBool);
}

// Small fixtures.

class CashDrawerPartsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Random::setSeed(3);
    }
    // A piece with a collider and a first child that draws it.
    static GameObject& piece(eng::Transform* parent, const std::string& name = "Piece") {
        GameObject& p = eng::createObject(name, parent);
        p.addComponent<eng::BoxCollider>(Vec3(0.4f, 0.02f, 0.2f));
        eng::createObject("Look", &p.transform());
        return p;
    }
    static bool shown(eng::Transform& child) {
        // Both halves must be on: what is seen and what the pointer can hit. A piece with only one
        // of them on counts as not shown.
        return child.child(Slot::kPieceLook)->gameObject().activeSelf() && child.gameObject().getComponent<eng::Collider>()->enabled();
    }
};

TEST_F(CashDrawerPartsTest, ASlotStocksItselfAndRefillsWhenOnlyItsBaseIsLeft) {
    GameObject& tmpl = piece(nullptr, "Template");
    // The template stays inactive, so it is neither seen nor hit; the slot has to switch its
    // copies on, as the loop below checks.
    tmpl.setActive(false);
    GameObject& slot = eng::createObject("Slot");
    slot.transform().setPosition({1, 1, 1});
    piece(&slot.transform(), "Base").transform().setLocalPosition({0, 0.05f, 0});
    slot.addComponent<game::CashBoxesValue>().MoneyOfThisBox = tmpl;
    engine().tick();

    eng::Transform& t = slot.transform();
    // The base plus three or four copies makes four or five children.
    ASSERT_GE(t.childCount(), 4);
    ASSERT_LE(t.childCount(), 5);
    for (int i = 1; i < t.childCount(); ++i) {
        EXPECT_TRUE(t.child(i)->gameObject().activeInHierarchy());
        // Slot at 1, base 0.05 above it and copies 0.1 above the base give 1.15; the first copies
        // all share this height.
        EXPECT_NEAR(t.child(i)->position().y, 1.15f, 1e-5f);  // one heap just above the base
    }

    // Goes from the top down so the indices stay valid, and stops before child 0, the base, which
    // is what triggers the refill.
    for (int i = t.childCount() - 1; i > 0; --i) eng::destroy(t.child(i)->gameObject());
    frames(2);
    ASSERT_GE(t.childCount(), 4);
    ASSERT_LE(t.childCount(), 5);
    // Unlike the first stock, a refill is stacked: each piece lies 0.1 above the one before, so
    // 1.05 for the base, then 1.15, 1.25 and on.
    for (int k = 1; k < t.childCount(); ++k)
        EXPECT_NEAR(t.child(k)->position().y, t.child(k - 1)->position().y + 0.1f, 1e-5f);
}

TEST_F(CashDrawerPartsTest, ReleasingThePointerThinsOutACrowdedSlot) {
    struct Case {
        int children;  // base included
        std::vector<int> hiddenBefore;
        std::vector<int> shownAfter, hiddenAfter;
    };
    // With more than 10 children those from index 10 on are hidden, so 13 leaves 0 to 9 shown;
    // with 5 the hidden pieces come back; with 8 a hidden one stays hidden.
    const Case cases[] = {
        {11, {}, {0, 1, 9}, {10}},
        {13, {}, {9}, {10, 11, 12}},
        {8, {3}, {0, 7}, {3}},      // 6 to 10: nothing changes
        {5, {0, 2, 4}, {0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty scene, so the slot of the case before does not react to
        // the mouse too.
        engine().reset();
        GameObject& slot = eng::createObject("Slot");
        for (int i = 0; i < c.children; ++i) piece(&slot.transform());
        slot.addComponent<game::CashBoxesValue>();
        eng::Transform& t = slot.transform();
        for (int i : c.hiddenBefore) {
            t.child(i)->child(Slot::kPieceLook)->gameObject().setActive(false);
            t.child(i)->gameObject().getComponent<eng::Collider>()->setEnabled(false);
        }
        engine().tick();
        // The thinning comes with the release, which needs a frame with the button down before it.
        Input::injectMouseButton(0, true);
        engine().tick();
        Input::injectMouseButton(0, false);
        engine().tick();
        for (int i : c.shownAfter) EXPECT_TRUE(shown(*t.child(i))) << c.children << " children, child " << i;
        for (int i : c.hiddenAfter) EXPECT_FALSE(shown(*t.child(i))) << c.children << " children, child " << i;
    }
}

TEST_F(CashDrawerPartsTest, TheChangeIsWorkedOutOnceWhenNoCustomerPieceIsLeft) {
    GameObject& product = eng::createObject("Product");
    auto& price = product.addComponent<game::ProductManager>();
    price.ProductPrice = 16.25f;
    GameObject& label = eng::createObject("ChangeText");
    GameObject& drawer = eng::createObject("gameMg");
    GameManag& m = drawer.addComponent<GameManag>();
    m.ChangeText = &label.addComponent<eng::Text>();
    m.currentProduct = product;
    // Paid 20 for a price of 16.25, so the change is 3.75.
    m.paymentIndex = 20;
    GameObject& payment = eng::createObject("Note");
    payment.setTag("Payment");

    frames(2);
    EXPECT_EQ(m.ChangeText->text(), "CHANGE: $0.00");  // no day running
    m.DayStart = true;
    frames(2);
    EXPECT_FALSE(m.CalChange);  // the customer's note is still out
    EXPECT_EQ(m.PaymentObjects.size(), 1u);
    eng::destroy(payment);
    frames(2);
    EXPECT_TRUE(m.CalChange);
    EXPECT_EQ(m.ChangeText->text(), "CHANGE: $3.75");
    // Worked out again, the change would now be 19.00; the label must not move.
    price.ProductPrice = 1;
    frames(2);
    EXPECT_EQ(m.ChangeText->text(), "CHANGE: $3.75");
}

TEST_F(CashDrawerPartsTest, PriceTagCustomerTriggerDropCounterAndCountDisplay) {
    // The price tag goes into the first label of the first canvas below the product.
    GameObject& product = eng::createObject("Product");
    GameObject& holder = eng::createObject("Holder", &product.transform());
    GameObject& canvas = eng::createObject("Canvas", &holder.transform());
    canvas.addComponent<eng::Canvas>();
    auto& first = eng::createObject("Tag", &canvas.transform()).addComponent<eng::Text>();
    auto& second = eng::createObject("Other", &canvas.transform()).addComponent<eng::Text>("keep");
    product.addComponent<game::ProductManager>().ProductPrice = 2.5f;

    // The counter's drop runs out on the second call.
    GameObject& counter = eng::createObject("DropCounter");
    auto& target = counter.addComponent<game::Target>();
    Ref<GameObject> counterRef = counter;

    // A count display of a tag nobody carries yet.
    GameObject& empty = eng::createObject("Empty");
    auto& boxes = eng::createObject("Count").addComponent<game::CashBoxes>();
    boxes.MoneyInBoxTag = "Cash_1";
    boxes.TotalMoneyInBox = &eng::createObject("CountText").addComponent<eng::Text>();
    boxes.ValueIndex = empty;

    // Only objects tagged "Customer" are remembered by the trigger.
    GameObject& spot = eng::createObject("Spot");
    spot.addComponent<eng::BoxCollider>(Vec3(2, 2, 2)).setTrigger(true);
    auto& last = spot.addComponent<game::CurrentCustomer>();
    GameObject& stranger = eng::createObject("Stranger");
    stranger.addComponent<eng::BoxCollider>(Vec3(0.5f, 0.5f, 0.5f));
    // The stranger has the same collider and body that the customer gets later; apart from the
    // name only the tag differs, so the tag must explain the result.
    stranger.addComponent<eng::Rigidbody>().setKinematic(true);

    engine().tick();
    // The price is written without padding to two decimals: $2.5, not $2.50.
    EXPECT_EQ(first.text(), "$2.5");
    EXPECT_EQ(second.text(), "keep");
    EXPECT_EQ(boxes.TotalMoneyInBox->text(), "0");
    EXPECT_TRUE(empty.activeSelf());
    EXPECT_FALSE(last.lastCustomers);

    // Commence takes its argument off drop: 1.5 leaves 0.5, and the next 0.5 brings it to 0, which
    // destroys the counter.
    target.Commence(1.5f);
    engine().tick();
    EXPECT_TRUE(counterRef);
    EXPECT_FLOAT_EQ(target.drop, 0.5f);
    target.Commence(0.5f);
    engine().tick();
    EXPECT_FALSE(counterRef);

    // The first object with the tag changes the label from 0 to 1 and hides ValueIndex, which is
    // on only while there is nothing to count.
    eng::createObject("One").setTag("Cash_1");
    GameObject& customer = eng::createObject("Customer");
    customer.setTag("Customer");
    customer.addComponent<eng::BoxCollider>(Vec3(0.5f, 0.5f, 0.5f));
    customer.addComponent<eng::Rigidbody>().setKinematic(true);
    // Physics has to run before the trigger can report the customer.
    frames(2);
    EXPECT_EQ(boxes.TotalMoneyInBox->text(), "1");
    EXPECT_FALSE(empty.activeSelf());
    EXPECT_EQ(last.lastCustomers.get(), &customer);
}

}  // namespace
