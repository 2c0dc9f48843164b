/*
 * Runs the laptop shop and its part of the tutorial. In onStart, wireButtons connects the buttons;
 * the add handlers then build up cartCash and cartCounter, with products listed in ProName and
 * racks marked by the RCheck flags. buypro and buyrack test the cart with checkPurchase, take the
 * money with chargeCart and zero the totals. Products go on to truckStart with ProName still
 * filled, while racks are shown and recorded in GlobalValues at once. GlobalValues::TutorialStart
 * is the step counter that many handlers both test and advance.
 */
#include "game/store/GameManager.h"

#include <string_view>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Autosave.h"
#include "engine/text/NumberText.h"
#include "game/common/CashLabel.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/FirstInstance.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/common/Switches.h"
#include "game/store/Equip.h"
#include "game/store/GroceryCounter.h"
#include "game/store/Pausebtn.h"
#include "game/store/TLCounter.h"
#include "game/store/Tutorial.h"

namespace game {

using switches::objectOf;
using switches::setShown;
using switches::setInteractable;
using eng::text::numberText;

namespace {

// The registering is done as a side effect of initialising these two constants, and their values
// are not used. The quoted names are what a delayed call by name has to match.
const bool ordered = (eng::ExecutionOrder::set<GameManager>(order::GameManager), true);
const bool invokable = eng::registerInvokable<GameManager>({
    {"TruckOffLoad", &GameManager::TruckOffLoad},
    {"waitforCutScene", &GameManager::waitforCutScene},
});

// Read afresh on each call, so when a handler sets TutorialStart, the next test in the same method
// already sees the new step. Several methods below rely on this to run two steps in one click.
float step() { return GlobalValues::TutorialStart; }

// The laptop's money form: the shortest number text, then " $".
std::string dollars(float value) { return numberText(value) + " $"; }

void setText(const eng::Ref<eng::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Child `index` of `parent`, or nullptr.
eng::GameObject* childOf(eng::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().child(index)->gameObject();
}

// The rack's card: the parent of its add button.
eng::GameObject* cardOf(const GameManager::Racks& rack) {
    if (!rack.addtoCartracks) return nullptr;
    eng::Transform* parent = rack.addtoCartracks->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void setChildActive(eng::GameObject* parent, int index, bool active) {
    if (auto* c = childOf(parent, index)) c->setActive(active);
}

// Both ends are included and the range stops at the end of the list: 8 to 23 covers 16 entries,
// but with only 20 locks it covers 8 to 19.
void setLocked(const std::vector<eng::Ref<eng::GameObject>>& locks, int from, int to, bool on) {
    for (int k = from; k <= to && k < int(locks.size()); ++k) setShown(locks[k], on);
}

// The pause button and the laptop button after the laptop has been closed.
void laptopClosed() {
    if (Equip* equip = Equip::instance.get()) {
        setShown(equip->Laptopbtn, false);
        equip->lapClicked = true;
    }
    if (Pausebtn* pause = Pausebtn::instance.get()) setShown(pause->Pausebtns, true);
}

}  // namespace

// ---- lifecycle

void GameManager::onCreate() { keepFirstInstance(instance, *this); }

// Puts a half-finished tutorial back to a step it can be resumed from, then wires and fills the
// laptop. The step tests run in order, and the later ones see a step that an earlier one lowered.
void GameManager::onStart() {
    if (step() >= 13) {
        setShown(Sold1, true);
        setShown(Sold2, true);
    }
    if (step() == 17) startRoutine(PPR());
    if (step() == 16) {
        // The tutorial's first order, when the game was left during its cut-scene.
        if (auto* crate = childOf(Grocery.get(), 0)) {
            crate->setActive(true);
            if (auto* record = crate->getComponent<GroceryCounter>()) {
                record->totalGrocery = 6;
                record->crateCount = 1;
            }
        }
        startRoutine(PPR());
    }
    // Steps 8 to 12 go back to 6: BuyRack1 shows its hint and moves to 7, and onUpdate turns 7
    // into 8, so the rack order is played from its start.
    if (step() >= 8 && step() < 13) {
        GlobalValues::TutorialStart = 6;
        startRoutine(BuyRack1());
    }
    if (step() >= 13 && step() < 16) {
        GlobalValues::TutorialStart = 13;
        startRoutine(BuyRack());
    }
    // A step of 15 was put back to 13 just above, so in effect the tweens are removed from 16 on
    // and stay for a first order that is still to be made.
    if (step() >= 15) {
        switches::removeTweens(Pro1Anim.get());
        switches::removeTweens(Rack1Anim.get());
    }
    // Listeners are added, not replaced, so this has to run once; a second run would make one
    // click on plus count twice.
    wireButtons();
    setText(cartCashText, dollars(cartCash));
    intializer();
    restoreRacks();
    restoreCrates();
}

void GameManager::onUpdate() {
    // The cash drawer's OK object shows once the drawer's amount reads zero.
    const bool drawerOpen = gameMg && gameMg->activeSelf();
    // onceHere lets the OK object be shown once per opening and is reset when the drawer closes.
    // The test is on the label's text, so the amount must keep its two decimals.
    if (drawerOpen && cAmount && cAmount->text() == "0.00" && !onceHere) {
        onceHere = true;
        setShown(myOkBtn, true);
    } else if (!drawerOpen && onceHere) {
        onceHere = false;
        setShown(myOkBtn, false);
    }

    // Comes before the step 13 block, which shows every lock again; the other order would leave 8
    // to 23 open from level 10 on during that step.
    levelGate();

    if (step() == 7) GlobalValues::TutorialStart = 8;
    if (step() == 8) {
        switches::playTweens(objectOf(mainRacksbtn));
        setShown(HLRacks, true);
        setInteractable(mainProductsbtn, false);
        setShown(DisGrocery, true);
        setShown(BackbtnOverlay, true);
    }
    if (step() == 13) {
        switches::playTweens(objectOf(mainProductsbtn));
        for (auto& lock : LockedPro) setShown(lock, true);
    }

    if (dropPending_ && eng::app().quitRequested()) dropBeforeLeaving();
}

// Below level 10 the method ends after showing the locks, so the rack records are not looked at.
// From 10 on, a nonzero Rack3GV or Rack4GV shows the bought rack, and zero shows its offer panel.
// onUpdate calls it each frame, so a new level or a purchase needs no call of its own.
void GameManager::levelGate() {
    Tutorial* hub = Tutorial::instanceTut.get();
    if (GlobalValues::LevelCounter < 10) {
        setLocked(LockedPro, 8, 23, true);
        if (hub && step() >= 6) setShown(hub->WallCenter, true);
        setShown(Rack3level10, true);
        setShown(Rack4level10, true);
        return;
    }
    setLocked(LockedPro, 8, 23, false);
    if (hub) setShown(hub->WallCenter, false);
    setShown(Rack3level10, false);
    setShown(Rack4level10, false);
    if (GlobalValues::Rack3GV != 0) {
        setShown(RackBoard, true);
        setShown(BBRacks, false);
        setShown(LargeRack, true);
        setShown(Rack3Panel, false);
        setShown(Rack3Sold, true);
    } else {
        setShown(BBRacks, true);
        setShown(Rack3Panel, true);
    }
    if (GlobalValues::Rack4GV != 0) {
        setShown(BBFridge, false);
        setShown(FreezerRack, true);
        setShown(Rack4Panel, false);
        setShown(Rack4Sold, true);
    } else {
        setShown(BBFridge, true);
        setShown(Rack4Panel, true);
    }
}

void GameManager::wireButtons() {
    const eng::Ref<eng::Object> owner(this);
    auto click = [] { SoundManager::soundclick(); };
    auto wire = [&](const eng::Ref<eng::Button>& button, std::function<void()> handler, bool withClick) {
        if (!button) return;
        button->onClick.addListener(std::move(handler), owner);
        if (withClick) button->onClick.addListener(click, owner);
    };
    // Clear and back are shared by all lines, so they get one handler per line: with 8 lines one
    // click runs ClearAll for 0 to 7 and every line is reset. They are wired without the click
    // sound, which would otherwise play once per line. j is captured by value because the loop
    // variable is gone when a click arrives.
    for (int j = 0; j < int(inventory.size()); ++j) {
        wire(inventory[j].minus, [this, j] { Minus(j); }, true);
        wire(inventory[j].plus, [this, j] { Plus(j); }, true);
        wire(inventory[j].addtoCart, [this, j] { AddtoCart(j); }, true);
        wire(clearbtn, [this, j] { ClearAll(j); }, false);
        wire(backbtn, [this, j] { back(j); }, false);
    }
    for (int j = 0; j < int(racks.size()); ++j) {
        wire(racks[j].addtoCartracks, [this, j] { AddtoCartRacks(j); }, true);
        wire(clearracksbtn, [this, j] { ClearRacksAll(j); }, false);
        wire(backrackbtn, [this, j] { backRack(j); }, false);
    }
    // One click per shared button, after its handlers.
    for (auto* shared : {&clearbtn, &backbtn, &clearracksbtn, &backrackbtn})
        if (*shared) (*shared)->onClick.addListener(click, owner);
    wire(buyprobtn, [this] { buypro(); }, false);
    wire(buyrackbtn, [this] { buyrack(); }, false);
    wire(mainProductsbtn, [this] { Mainproduct(); }, true);
    wire(mainRacksbtn, [this] { Mainracks(); }, true);
    wire(backAllbtn, [this] { BackAll(); }, true);
}

void GameManager::intializer() {
    for (auto& line : inventory) {
        setText(line.unitPriceText, dollars(line.unitPrice));
        setText(line.totalPriceText, dollars(line.unitPrice));
        setText(line.CounterText, numberText(line.Counter));
    }
    for (auto& rack : racks) setText(rack.priceText, dollars(rack.price));
}

// RackIndex selects the record that RackValue reads, so it has to be set before each read. Index 0
// is written as SoldR1 and index 1 as SoldR2 by buyrack; an empty record is skipped. A missing
// card only skips hiding the offer, and the rack itself is still shown.
void GameManager::restoreRacks() {
    for (int r = 0; r < 2; ++r) {
        GlobalValues::RackIndex = r;
        const std::string record = GlobalValues::RackValue;
        if (record.empty()) continue;
        eng::GameObject* card = r < int(racks.size()) ? cardOf(racks[r]) : nullptr;
        auto hideOffer = [&] {
            for (int c = 0; c < RackCard::kOfferChildren; ++c) setChildActive(card, c, false);
        };
        if (record == "SoldR1") {
            hideOffer();
            setShown(FruitsRack, true);
        }
        if (record == "SoldR2") {
            hideOffer();
            setShown(DairyRack, true);
        }
    }
}

void GameManager::CompleteTask(eng::GameObject& obj) {
    if (auto* first = childOf(&obj, 0)) eng::Engine::get().destroy(*first);
}

// ---- catalogue lines and the cart

void GameManager::setCartLabels(bool withDollar) {
    // Only the labels are written. With false they read 0 whatever the cart holds, so the callers
    // zero cartCash and cartCounter themselves.
    if (withDollar) {
        setText(cartCashText, dollars(cartCash));
        setText(cartCounterText, numberText(cartCounter));
    } else {
        setText(cartCashText, "0");
        setText(cartCounterText, "0");
    }
}

// Together with Plus this keeps a line that starts at 1 between 1 and 3. At a unit price of 20, a
// line of 2 goes from 40 to 20, and a further click is ignored because 1 is not above 1.
void GameManager::Minus(int i) {
    if (i < 0 || i >= int(inventory.size())) return;
    Inventory& line = inventory[i];
    if (!(line.Counter > 1)) return;
    line.Counter -= 1;
    setText(line.CounterText, numberText(line.Counter));
    line.totalPrice -= line.unitPrice;
    setText(line.totalPriceText, dollars(line.totalPrice));
}

void GameManager::Plus(int i) {
    if (i < 0 || i >= int(inventory.size())) return;
    Inventory& line = inventory[i];
    // The last increase allowed is from 2 to 3: at a unit price of 20 the total goes 20, 40, 60,
    // and the next click does nothing.
    if (!(line.Counter > 0 && line.Counter <= 2)) return;
    line.Counter += 1;
    setText(line.CounterText, numberText(line.Counter));
    line.totalPrice += line.unitPrice;
    setText(line.totalPriceText, dollars(line.totalPrice));
}

// Adds the line as it stands and leaves its Counter alone, so a second click adds the same amount
// again.
void GameManager::AddtoCart(int i) {
    if (i < 0 || i >= int(inventory.size())) return;
    Inventory& line = inventory[i];
    if (step() == 14) GlobalValues::TutorialStart = 15;
    if (step() == 15) {
        setShown(AppleProductOverlay, true);
        setShown(ClearbtnOverlay, true);
        setShown(BackbtnOverlay, true);
        switches::removeTweens(Pro1Anim.get());
        switches::playTweens(objectOf(buyprobtn));
        eng::log::info("Here1 we are Successfully");
    }

    const std::string prefix = line.name + " ";
    bool merged = false;
    for (auto& entry : ProName) {
        if (entry.rfind(prefix, 0) != 0) continue;
        // "Apple 2" plus a line of 3 crates becomes "Apple 5".
        const std::string_view count = std::string_view(entry).substr(prefix.size());
        const std::string_view field = count.substr(0, count.find(' '));
        // The number is parsed before entry is assigned, because both views point into entry's
        // text and may dangle afterwards. Text that is no number counts as 0.
        const int before = eng::text::parseInt(field).value_or(0);
        entry = line.name + " " + numberText(line.Counter + float(before));
        merged = true;
        break;
    }
    if (!merged) ProName.push_back(prefix + numberText(line.Counter));

    // A line of 3 at 20 adds 60 to cartCash but only 1 to cartCounter, which counts additions, not
    // crates.
    cartCash += line.totalPrice;
    setText(cartCashText, dollars(cartCash));
    cartCounter += 1;
    setText(cartCounterText, numberText(cartCounter));
}

// Puts a rack in the cart, turns its card from offer to added and sets its RCheck flag, which is
// what buyrack goes by. Racks are told apart by name, so the names in racks must match the four
// strings tested here.
void GameManager::AddtoCartRacks(int i) {
    if (i < 0 || i >= int(racks.size())) return;
    Racks& rack = racks[i];
    cartCash += rack.price;
    setText(cartCashText, dollars(cartCash));
    cartCounter += 1;
    setText(cartCounterText, numberText(cartCounter));

    eng::GameObject* card = cardOf(rack);
    setChildActive(card, RackCard::Art, false);
    setChildActive(card, RackCard::Price, false);
    setChildActive(card, RackCard::Name, false);
    setChildActive(card, RackCard::Added, true);

    if (rack.name == "Rack1") {
        // The tutorial accepts the racks only in this order: step 10 becomes 11 here and 11
        // becomes 12 with Rack2, the step buyrack waits for.
        if (step() == 10) {
            setShown(Rack2Overlay, false);
            setShown(BuyRackOverlay, true);
            setShown(BackbtnOverlay, true);
            setShown(ClearbtnOverlay, true);
            switches::setTweenComponentsEnabled(Rack1Anim.get(), false);
            switches::setTweenComponentsEnabled(objectOf(mainRacksbtn), false);
            switches::playTweens(Rack2Anim.get());
            GlobalValues::TutorialStart = 11;
        }
        RCheck1 = true;
    } else if (rack.name == "Rack2") {
        if (step() == 11) {
            setShown(BuyRackOverlay, false);
            setShown(BackbtnOverlay, true);
            setShown(ClearbtnOverlay, true);
            switches::setTweenComponentsEnabled(Rack2Anim.get(), false);
            switches::playTweens(objectOf(buyrackbtn));
            GlobalValues::TutorialStart = 12;
        }
        RCheck2 = true;
    } else if (rack.name == "Rack3") {
        setShown(Rack3Panel, false);
        setShown(Rack3Sold, true);
        RCheck3 = true;
    } else if (rack.name == "Rack4") {
        setShown(Rack4Panel, false);
        setShown(Rack4Sold, true);
        RCheck4 = true;
    }
}

// Called once for each line by the clear and back buttons. Every call empties the totals, their
// labels and ProName, even for an index out of range, but resets only line i, so it takes the full
// round of calls to reset all lines.
void GameManager::ClearAll(int i) {
    cartCash = 0;
    setText(cartCashText, "0 $");
    cartCounter = 0;
    setText(cartCounterText, "0");
    if (i >= 0 && i < int(inventory.size())) {
        Inventory& line = inventory[i];
        line.totalPrice = line.unitPrice;
        setText(line.unitPriceText, dollars(line.unitPrice));
        setText(line.totalPriceText, dollars(line.unitPrice));
        line.Counter = 1;
        setText(line.CounterText, "1");
    }
    ProName.clear();
}

// The rack counterpart of ClearAll, again one call per rack. Rack3 and Rack4 return to their offer
// only while Rack3GV or Rack4GV is 0, so a bought one stays marked as sold.
void GameManager::ClearRacksAll(int i) {
    cartCash = 0;
    setText(cartCashText, "0 $");
    cartCounter = 0;
    setText(cartCounterText, "0");
    if (i < 0 || i >= int(racks.size())) return;
    Racks& rack = racks[i];
    setText(rack.priceText, dollars(rack.price));
    eng::GameObject* card = cardOf(rack);
    for (int c = 0; c < RackCard::kOfferChildren; ++c) setChildActive(card, c, true);
    if (rack.name == "Rack1") RCheck1 = false;
    if (rack.name == "Rack2") RCheck2 = false;
    if (rack.name == "Rack3" && GlobalValues::Rack3GV == 0) {
        setShown(Rack3Panel, true);
        setShown(Rack3Sold, false);
        RCheck3 = false;
    }
    if (rack.name == "Rack4" && GlobalValues::Rack4GV == 0) {
        setShown(Rack4Panel, true);
        setShown(Rack4Sold, false);
        RCheck4 = false;
    }
}

// ---- screens

void GameManager::Mainproduct() {
    // A click at step 13 passes both tests: it moves to 14 and shows the product hints at once.
    // Step 14 then waits for AddtoCart.
    if (step() == 13) GlobalValues::TutorialStart = 14;
    if (step() == 14) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, false);
        switches::setTweenComponentsEnabled(objectOf(mainProductsbtn), false);
        setShown(HLGrocery, false);
        setShown(BackbtnOverlay, true);
        setShown(ClearbtnOverlay, true);
        switches::playTweens(Pro1Anim.get());
        eng::log::info("Here2 we are Successfully");
    }
    setShown(MainMenu, false);
    setShown(MainMenuText, false);
    setShown(backAllbtn, false);
    setShown(backrackbtn, false);
    setShown(buyrackbtn, false);
    setShown(backbtn, true);
    setShown(buyprobtn, true);
    setShown(mainProducts, true);
    setShown(ProductsText, true);
    setShown(cart, true);
    setShown(clearbtn, true);
}

void GameManager::Mainracks() {
    // One click goes from 8 over 9 to 10, since each test sees the step set before it. Step 10
    // then waits for Rack1 to be added.
    if (step() == 8) GlobalValues::TutorialStart = 9;
    if (step() == 9) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, false);
        setShown(Rack2Overlay, true);
        setShown(BuyRackOverlay, true);
        setShown(BackbtnOverlay, true);
        setShown(ClearbtnOverlay, true);
        switches::playTweens(Rack1Anim.get());
        GlobalValues::TutorialStart = 10;
    }
    if (step() >= 23) setShown(ClearbtnOverlay, true);
    setShown(backAllbtn, false);
    setShown(backbtn, false);
    setShown(buyprobtn, false);
    setShown(MainMenu, false);
    setShown(MainMenuText, false);
    setShown(backrackbtn, true);
    setShown(buyrackbtn, true);
    setShown(mainRacks, true);
    setShown(RacksText, true);
    setShown(cart, true);
    setShown(clearbtn, true);
}

// racksScreen tells which screen is being left, not which one to open. The cart is only hidden
// here; emptying it is up to the caller.
void GameManager::backToMainMenu(bool racksScreen) {
    setShown(backAllbtn, true);
    setShown(backrackbtn, false);
    setShown(backbtn, false);
    setShown(buyprobtn, false);
    setShown(buyrackbtn, false);
    setShown(MainMenu, true);
    setShown(MainMenuText, true);
    setShown(racksScreen ? mainRacks : mainProducts, false);
    setShown(racksScreen ? RacksText : ProductsText, false);
    setShown(cart, false);
    setShown(clearbtn, false);
}

void GameManager::back(int i) {
    backToMainMenu(false);
    ClearAll(i);
}

void GameManager::backRack(int i) {
    if (step() >= 23) setShown(ClearbtnOverlay, false);
    backToMainMenu(true);
    ClearRacksAll(i);
}

void GameManager::BackAll() {
    setShown(Manager, false);
    laptopClosed();
}

// ---- purchases

bool GameManager::checkPurchase() {
    Tutorial* hub = Tutorial::instanceTut.get();
    // Written as not greater than zero, so an empty or negative total is refused, and a NaN too.
    if (!(cartCash > 0)) {
        if (hub) setShown(hub->toast, true);
        startRoutine(EmptyCart());
        eng::log::info("Add items to cart to buy");
        return false;
    }
    // Spending everything is allowed: 100 in cash pays a cart of 100, as 0 is not below 0, while a
    // cart of 101 is refused.
    if (GlobalValues::TotalCash - cartCash < 0) {
        if (hub) setShown(hub->toast, true);
        startRoutine(NoMoney());
        eng::log::info("Not Enough Money");
        return false;
    }
    return true;
}

// Has to run after checkPurchase, since nothing here stops the cash from going below zero, and
// before the caller zeroes cartCash.
void GameManager::chargeCart() {
    GlobalValues::TotalCash = GlobalValues::TotalCash - cartCash;
    eng::requestAutosave();  // a paid order is worth keeping at once
    if (Tutorial* hub = Tutorial::instanceTut.get()) showCash(hub->Cash);
}

void GameManager::buyrack() {
    if (!checkPurchase()) return;
    Tutorial* hub = Tutorial::instanceTut.get();
    if (step() == 12) {
        setShown(BackbtnOverlay, true);
        switches::setTweenComponentsEnabled(objectOf(buyrackbtn), false);
        setShown(HLRacks, false);
        setInteractable(mainProductsbtn, true);
        setShown(DisGrocery, false);
        setShown(HLGrocery, true);
        setInteractable(mainRacksbtn, false);
        setShown(DisRacks, true);
        if (hub) setShown(hub->task, true);
        startRoutine(GroceryBuy());
        GlobalValues::TutorialStart = 13;
    }
    chargeCart();
    if (RCheck1) {
        // RackIndex is set before RackValue because it selects the record that is written. The
        // texts must stay the ones restoreRacks compares with.
        GlobalValues::RackIndex = 0;
        GlobalValues::RackValue = "SoldR1";
        setShown(FruitsRack, true);
    }
    if (RCheck2) {
        GlobalValues::RackIndex = 1;
        GlobalValues::RackValue = "SoldR2";
        setShown(DairyRack, true);
    }
    if (RCheck3) {
        setShown(LargeRack, true);
        GlobalValues::Rack3GV = 1;
    }
    if (RCheck4) {
        setShown(FreezerRack, true);
        GlobalValues::Rack4GV = 1;
    }
    SoundManager::soundCashOut();
    if (hub) setShown(hub->RackOrderTut, false);
    backToMainMenu(true);
    setShown(Manager, false);
    cartCash = 0;
    cartCounter = 0;
    setCartLabels(false);
    laptopClosed();
    // Turns the player to a fixed heading; -272 degrees equals 88 degrees about the y axis.
    if (TLCounter* counter = TLCounter::instance.get())
        if (counter->Player) counter->Player->transform().setLocalEulerAngles({0, -272, 0});
}

// Unlike a rack order, this one is carried on by ProName, which ClearAll would empty, so only the
// totals are zeroed here.
void GameManager::buypro() {
    if (!checkPurchase()) return;
    if (step() == 15) GlobalValues::TutorialStart = 16;
    if (step() == 16) {
        switches::setTweenComponentsEnabled(objectOf(buyprobtn), false);
        setShown(HLGrocery, false);
        setInteractable(mainRacksbtn, true);
        setShown(DisRacks, false);
        setShown(BackbtnOverlay, false);
        setShown(ClearbtnOverlay, false);
        setShown(AppleProductOverlay, false);
        setLocked(LockedPro, 0, 7, false);
    }
    SoundManager::soundCashOut();
    chargeCart();
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, false);
    backToMainMenu(false);
    setShown(Manager, false);
    cartCash = 0;
    cartCounter = 0;
    setCartLabels(false);
    // The order list stays filled for the drop.
    truckStart();
}

// Resets every line in one call and, unlike ClearAll, leaves the cart and ProName alone.
void GameManager::resetLines() {
    for (auto& line : inventory) {
        line.Counter = 1;
        setText(line.CounterText, "1");
        line.totalPrice = line.unitPrice;
        setText(line.totalPriceText, dollars(line.unitPrice));
    }
}

// ---- timed hints

eng::Routine GameManager::BuyRack1() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Open <color=#FFB100>Laptop</color> to buy rack", 6,
                                 true);
    // Only the resume's own step moves on; a step reached meanwhile stays.
    if (step() == 6) GlobalValues::TutorialStart = 7;
}

// Shows its hint without moving the step; 13 is left by Mainproduct when the products screen is
// opened.
eng::Routine GameManager::BuyRack() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Open <color=#FFB100>Laptop</color> to buy Grocery",
                                 6, true);
}

eng::Routine GameManager::GroceryBuy() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Now Open Laptop to buy <color=#FFB100>Grocery</color>",
                                 3, false);
}

eng::Routine GameManager::PPR() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Place all the <color=#FFB100>Products</color> in Rack ",
                                 6, true);
}

eng::Routine GameManager::PlaceProductRacks() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Place all the <color=#FFB100>Products</color> in Rack ",
                                 3, true);
}

// checkPurchase shows the toast object before it starts this or NoMoney, which supply the text.
eng::Routine GameManager::EmptyCart() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Cart Is Empty!", 5, false);
}

eng::Routine GameManager::NoMoney() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Not Enough Money!", 5, false);
}

}  // namespace game
