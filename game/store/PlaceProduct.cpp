/*
 * Moves items from a carried crate to the shelf and keeps the slot counts, the visible models and
 * the saved records in step. onTriggerEnter picks the slot and hangs PlacePro on the shared Place
 * button, and onTriggerExit takes the listeners off again. PlacePro writes each product's record
 * through a global index and value pair, and onStart reads the same pair back to rebuild slots and
 * crates. onUpdate watches for an empty store, while the routines at the end show the hints.
 */
#include "game/store/PlaceProduct.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/GlobalValues.h"
#include "game/common/SavedRecords.h"
#include "game/common/SoundManager.h"
#include "game/common/Switches.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

// The comma expression exists for its side effect: initialising this constant registers the
// class's place in the execution order, which onStart relies on to find crate totals already
// restored.
const bool ordered = (eng::ExecutionOrder::set<PlaceProduct>(order::PlaceProduct), true);

using switches::objectOf;
using switches::setShown;

void setChildShown(eng::GameObject& parent, int index, bool shown) {
    if (eng::Transform* c = parent.transform().child(index)) c->gameObject().setActive(shown);
}

Tutorial* hub() { return Tutorial::instanceTut.get(); }

// One sixth of the product's unitPrice, so 12 gives 2. A missing manager or a product outside the
// inventory gives 0.
float defaultItemPrice(int product) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || product < 0 || product >= int(gm->inventory.size())) return 0;
    return gm->inventory[product].unitPrice / 6;
}

}  // namespace

// The tag is found by child position, directly after the six item models (index 6), so reordering
// a display object's children breaks this lookup.
eng::GameObject* PlaceProduct::ShelfProducts::priceTag() const {
    eng::GameObject* p = product.get();
    if (!p) return nullptr;
    eng::Transform* tag = p->transform().child(Display::kPriceTag);
    return tag ? &tag->gameObject() : nullptr;
}

eng::TextLabel* PlaceProduct::ShelfProducts::tagLabel() const {
    eng::GameObject* tag = priceTag();
    if (!tag) return nullptr;
    eng::Transform* text = tag->transform().child(Display::kTagLabel);
    return text ? text->gameObject().getComponent<eng::TextLabel>() : nullptr;
}

// ---- entering and leaving the zone

void PlaceProduct::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& entering = other.gameObject();
    if (!entering.compareTag("Player")) return;
    Equip* hand = entering.getComponent<Equip>();
    // Only a player with something in hand gets past this point; walking in empty-handed changes
    // no button and shows no hint.
    eng::Transform* holdPoint = hand ? hand->CameraTransform.get() : nullptr;
    if (!holdPoint || holdPoint->childCount() == 0) return;

    eng::log::info("From Here 1");
    eng::GameObject& held = holdPoint->child(0)->gameObject();
    GroceryCounter* crate = held.compareTag("Crates") ? held.getComponent<GroceryCounter>() : nullptr;
    // The zone recognises its own crates by name: the crate's crateSelfName must equal the name of
    // this zone's object. Anything else in hand, crate or not, falls through to the wrong-rack
    // toast.
    if (crate && gameObject().name() == crate->crateSelfName) {
        eng::log::info("From Here 2");
        // The display object and the crate carry the same product name, and that match gives the
        // slot index.
        for (int i = 0; i < int(shelfproducts.size()); ++i)
            if (shelfproducts[i].product && shelfproducts[i].product->name() == held.name()) a = i;

        Equip* equip = Equip::instance.get();
        if (!equip) return;
        setShown(equip->Throwbtn, false);
        setShown(equip->Placebtn, true);
        if (eng::Button* place = equip->Placebtn.get()) {
            // `a` is read at the press; the crate is the one carried in now. A crate destroyed
            // meanwhile (binned) places nothing.
            eng::Ref<eng::GameObject> carried(held);
            auto placeId = place->onClick.addListener(
                [this, carried] {
                    if (eng::GameObject* c = carried.get()) PlacePro(a, *c);
                },
                eng::Ref<eng::Object>(this));
            auto clickId = place->onClick.addListener([] { SoundManager::soundclick(); }, eng::Ref<eng::Object>(this));
            // Both ids go into the list shared by all zones, so whichever zone handles the exit
            // can remove them without touching other listeners on the button.
            placeListeners.push_back({eng::Ref<eng::Button>(place), placeId});
            placeListeners.push_back({eng::Ref<eng::Button>(place), clickId});
        }
        return;
    }

    if (Tutorial* h = hub()) setShown(h->toast, true);
    startRoutine(WrongRack());
    eng::log::info("Not the right Rack for this Product");
}

void PlaceProduct::onTriggerExit(eng::Collider&) {
    Equip* equip = Equip::instance.get();
    // With crateEquip unset, the buttons and the listeners stay as they are.
    if (!equip || !equip->crateEquip) return;
    removePlaceListeners();
    setShown(equip->Placebtn, false);
    setShown(equip->Throwbtn, true);
}

void PlaceProduct::removePlaceListeners() {
    for (const AddedListener& added : placeListeners)
        if (eng::Button* button = added.button.get()) button->onClick.removeListener(added.id);
    placeListeners.clear();
}

// ---- placing one item

void PlaceProduct::PlacePro(int b, eng::GameObject& temp) {
    if (b < 0 || b >= int(shelfproducts.size())) return;
    ShelfProducts& slot = shelfproducts[b];
    GroceryCounter* crate = temp.getComponent<GroceryCounter>();
    eng::GameObject* display = slot.product.get();
    if (!crate || !display) return;
    Equip* equip = Equip::instance.get();
    // The count before this placing is also the index of the next free model. With n = 2, child 2
    // is shown, the record stores 2 as the last place and Counter ends at 3.
    const int n = slot.Counter;

    // A slot with six items or a crate with none stops here, before any count or record has
    // changed.
    if (n > 5 || crate->totalGrocery <= 0) {
        if (Tutorial* h = hub()) setShown(h->toast, true);
        startRoutine(Rackisfull());
        if (equip) setShown(equip->Placebtn, false);
        eng::log::info("Rack is Full");
        return;
    }

    eng::TextLabel* tag = slot.tagLabel();
    if (tag) tag->setText(eng::text::moneyText(defaultItemPrice(b)));
    setChildShown(*display, Display::kPriceTag, true);
    setChildShown(*display, Display::kFirstItem + n, true);

    // A crate shows one model per item left once it holds six or fewer.
    if (crate->totalGrocery <= 6) {
        using Crate = GroceryCounter::Crate;
        // Hides the first model still visible. This must run before the total is lowered: at 7
        // nothing is hidden and six models stand for the six left, while at 6 one model goes and
        // five remain for a total of 5.
        for (int i = Crate::kFirstItem; i < Crate::kFirstItem + Crate::kItems; ++i) {
            eng::Transform* model = temp.transform().child(i);
            if (model && model->gameObject().activeSelf()) {
                model->gameObject().setActive(false);
                break;
            }
        }
    }

    crate->totalGrocery -= 1;
    if (equip && equip->StockText) equip->StockText->setText(eng::text::intText(crate->totalGrocery));

    // This counter is global, not per crate: it adds up placings in all zones, and every sixth one
    // takes 1 off the crateCount of the crate in hand and starts again from 0.
    GlobalValues::Crate += 1;
    if (GlobalValues::Crate == 6) {
        crate->crateCount -= 1;
        GlobalValues::Crate = 0;
        // Step 17 becomes 18 first, so the next test already holds in the same call and the
        // dustbin hint starts with this placing.
        if (GlobalValues::TutorialStart == 17) GlobalValues::TutorialStart = 18;
        if (GlobalValues::TutorialStart == 18) {
            if (Tutorial* h = hub()) {
                setShown(h->task, true);
                setShown(h->PlaceProductTut, false);
            }
            startRoutine(Setpricetut());
        }
    }

    // The index selects the product whose record the value below is written to, so it has to be
    // set first. The value holds name, crateCount, items left and last place: a crate now at 1 and
    // 7 with n = 2 ends in "1 7 2".
    GlobalValues::GroceryIndex = b;
    GlobalValues::GroceryValue = temp.name() + " " + eng::text::intText(crate->crateCount) + " " +
                                 eng::text::intText(crate->totalGrocery) + " " + eng::text::intText(n);
    eng::log::info("GroceryIndex is " + eng::text::intText(b));
    eng::log::info("GroceryValue is " + GlobalValues::GroceryValue.get());

    // The price record is read back from the label set above, so tag and record agree. Without a
    // label, or if its text yields no number, the old price record stays.
    if (tag) {
        if (auto price = eng::text::parseFloatPrefix(tag->text())) {
            GlobalValues::PriceIndex = b;
            GlobalValues::PriceValue = eng::text::numberText(*price);
        }
    }

    if (GlobalValues::TutorialStart >= 24) GlobalValues::LevelPoints += 5;
    slot.Counter = n + 1;
}

// ---- scene start: rebuild the shelves from the records

void PlaceProduct::onStart() {
    if (GlobalValues::TutorialStart == 18) startRoutine(SetPricenow());

    GameManager* gm = GameManager::instance.get();
    eng::GameObject* crates = gm ? objectOf(gm->Grocery) : nullptr;
    for (int i = 0; i <= kSlots; ++i) {
        GlobalValues::GroceryIndex = i;
        // A record that is not four fields with whole numbers in range reads as empty.
        const auto record = GroceryRecord::parse(GlobalValues::GroceryValue.get());
        if (!record) continue;
        // The last place is an index, not a count: k = 2 shows models 0 to 2 and brings Counter to
        // 3. A negative k leaves the shelf empty, but the crate is still adjusted below.
        const int t = record->items, k = record->lastPlace;
        if (k > 5 || i >= int(shelfproducts.size())) continue;

        if (k >= 0) {
            ShelfProducts& slot = shelfproducts[i];
            if (eng::GameObject* display = slot.product.get()) {
                for (int j = 0; j <= k; ++j) {
                    setChildShown(*display, Display::kFirstItem + j, true);
                    slot.Counter += 1;
                    setChildShown(*display, Display::kPriceTag, true);
                }
            }
        }
        // The record only decides whether the crate needs hiding; how many models go depends on
        // the crate's own total, which must be restored by now. A total of 4 gives last = 1, so
        // models 0 and 1 disappear and four stay visible.
        if (t <= 5 && crates) {
            eng::Transform* crateT = crates->transform().child(i);
            GroceryCounter* crate = crateT ? crateT->gameObject().getComponent<GroceryCounter>() : nullptr;
            if (crate) {
                // Hide the crate's first 6 - g models, within the models it has.
                const int last = std::min(5 - crate->totalGrocery, crateT->childCount() - 1);
                for (int j = 0; j <= last; ++j)
                    setChildShown(crateT->gameObject(), GroceryCounter::Crate::kFirstItem + j, false);
            }
        }
    }
}

// ---- every frame

void PlaceProduct::onUpdate() {
    // The stock check with its toast runs once per interval of game time, while the flag is
    // refreshed every frame for its readers.
    timer += eng::Time::deltaTime();
    if (timer >= interval) {
        AllGroceryCount();
        timer = 0;
    }
    AllGC();
}

void PlaceProduct::AllGroceryCount() {
    // One stocked slot ends the check. The toast waits for step 20, but the log line is written at
    // any step.
    for (const ShelfProducts& slot : shelfproducts)
        if (slot.Counter > 0) return;
    if (GlobalValues::TutorialStart >= 20) {
        if (Tutorial* h = hub()) setShown(h->toast, true);
        startRoutine(Stockend());
    }
    eng::log::info("Shelf is out of stock");
}

void PlaceProduct::AllGC() {
    bool empty = true;
    for (const ShelfProducts& slot : shelfproducts)
        if (slot.Counter > 0) empty = false;
    GorceryFinished = empty;
}

// ---- timed hints

eng::Routine PlaceProduct::WrongRack() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "This is not a Right Rack", 3, false);
}

eng::Routine PlaceProduct::Rackisfull() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "This Rack is full!", 5, false);
}

eng::Routine PlaceProduct::Stockend() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Grocery Stock Ended!", 5, false);
}

eng::Routine PlaceProduct::Setpricetut() {
    if (Tutorial* h = hub()) setShown(h->garbageThroughTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Dump the <color=#FFB100>Empty Crate</color> in Dustbin", 3, false);
}

// Started from onStart at step 18, so several zones may run it side by side; the test at the end
// lets just one of them advance the step. It also hides the first crate, that of product 0, and
// swaps the dustbin guide for the price guide.
eng::Routine PlaceProduct::SetPricenow() {
    if (GameManager* gm = GameManager::instance.get())
        if (eng::GameObject* crates = objectOf(gm->Grocery)) setChildShown(*crates, 0, false);
    if (Tutorial* h = hub()) {
        setShown(h->garbageThroughTut, false);
        setShown(h->SetPriceTut, true);
    }
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Go to Racks & <color=#FFB100>Set Price</color> to Earn Profit", 6, true);
    // Only the move 18 -> 19: a player who went on meanwhile keeps the later step.
    if (GlobalValues::TutorialStart == 18) GlobalValues::TutorialStart = 19;
}

}  // namespace game
