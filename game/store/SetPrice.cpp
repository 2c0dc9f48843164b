/*
 * Carries a price from the panel's labels to the shelf tag and the saved record. SetPricePro fills
 * the labels from the product's cost, plus and minus read the price label and write it back, and
 * okaybtn copies its text to the tag and stores the number. The labels themselves hold the amounts
 * between presses; no member keeps a copy. ind, set at opening, tells okaybtn which slot to write.
 * onStart goes the other way, from records to tags.
 */
#include "game/store/SetPrice.h"

#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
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
#include "game/store/PlaceProduct.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<SetPrice>(order::SetPrice), true);

using switches::setShown;

// A missing label, or one without a leading number, counts as 0.
float amountOf(const eng::TextLabel* label) {
    return label ? eng::text::parseFloatPrefix(label->text()).value_or(0.0f) : 0.0f;
}

void setAmount(eng::TextLabel* label, float amount) {
    if (label) label->setText(eng::text::moneyText(amount));
}

// The tag of slot `product` in the stock table that the price panel writes.
eng::TextLabel* shelfTag(int product) {
    GameManager* gm = GameManager::instance.get();
    PlaceProduct* zone = gm ? gm->plces.get() : nullptr;
    if (!zone || product < 0 || product >= int(zone->shelfproducts.size())) return nullptr;
    return zone->shelfproducts[product].tagLabel();
}

}  // namespace

eng::GameObject* SetPrice::content() const {
    eng::GameObject* panel = setPricePanel.get();
    eng::Transform* c = panel ? panel->transform().child(Panel::kContent) : nullptr;
    return c ? &c->gameObject() : nullptr;
}

eng::GameObject* SetPrice::box(int child) const {
    eng::GameObject* c = content();
    eng::Transform* b = c ? c->transform().child(child) : nullptr;
    return b ? &b->gameObject() : nullptr;
}

// Each lookup passes null on, so a missing panel, box or label ends as null, which amountOf and
// setAmount accept.
eng::TextLabel* SetPrice::boxLabel(int child) const {
    eng::GameObject* b = box(child);
    eng::Transform* l = b ? b->transform().child(Panel::kBoxLabel) : nullptr;
    return l ? l->gameObject().getComponent<eng::TextLabel>() : nullptr;
}

// An index that matches no child hides the whole group.
void SetPrice::showOnlyEntry(int group, int index) {
    eng::GameObject* g = box(group);
    if (!g) return;
    for (int i = 0; i < g->transform().childCount(); ++i) g->transform().child(i)->gameObject().setActive(i == index);
}

// Reads both labels, so it must run after they are written. A price of 2.30 and a cost of 2 give
// 0.30.
void SetPrice::showProfit() {
    setAmount(boxLabel(Panel::ProfitBox), amountOf(boxLabel(Panel::PriceBox)) - amountOf(boxLabel(Panel::CostBox)));
}

// ---- creation and scene start

void SetPrice::onCreate() {
    SetPrice* live = instance.get();
    // An instance already waiting to be destroyed does not count as live, so its successor can
    // take over the handle.
    if (live && live != this && !live->isPendingDestroy()) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
}

void SetPrice::onStart() {
    if (GlobalValues::TutorialStart == 19) startRoutine(OpenStore1());
    for (int i = 0; i < PlaceProduct::kSlots; ++i) {
        // PriceValue is read without naming a slot, so PriceIndex has to select it first.
        GlobalValues::PriceIndex = i;
        const std::string record = GlobalValues::PriceValue;
        // A record that is not a price in range is unreadable: leave the tag as it is.
        if (!parsePriceRecord(record)) continue;
        if (eng::TextLabel* tag = shelfTag(i)) tag->setText(record + " $");
    }
}

// ---- the panel

void SetPrice::SetPricePro(int index) {
    if (Equip* equip = Equip::instance.get())
        if (eng::Button* button = equip->Setpricebtn.get()) button->gameObject().setActive(false);
    ind = index;

    // Only the entries of the product being priced stay shown.
    showOnlyEntry(Panel::Pictures, index);
    float cost = 0;
    // A unitPrice of 12 gives a cost of 2. An index outside the inventory leaves the cost at 0.
    if (GameManager* gm = GameManager::instance.get())
        if (index >= 0 && index < int(gm->inventory.size())) cost = gm->inventory[index].unitPrice / 6;
    setAmount(boxLabel(Panel::CostBox), cost);
    setAmount(boxLabel(Panel::PriceBox), cost);
    showOnlyEntry(Panel::Names, index);
    showProfit();

    setShown(setPricePanel, true);
    if (eng::GameObject* profit = box(Panel::ProfitBox))
        if (auto* tween = profit->getComponent<eng::Tween>()) {
            tween->setEnabled(true);
            tween->play();
        }
}

void SetPrice::plus() {
    // The test comes before the increment: from 0, eleven presses pass and bring the count to 11,
    // and the twelfth is refused. Three minus presses first put it at -3 and allow fourteen.
    if (PlusMinusCount > kMaxPlusCount) return;
    PlusMinusCount += 1;
    SoundManager::soundclick();
    setAmount(boxLabel(Panel::PriceBox), amountOf(boxLabel(Panel::PriceBox)) + kPriceStep);
    showProfit();
}

void SetPrice::minus() {
    const float p = amountOf(boxLabel(Panel::PriceBox)) - kPriceStep;
    // A step that would reach 0 or less is ignored, with no click and no change to the count.
    if (p <= 0) return;
    SoundManager::soundclick();
    PlusMinusCount -= 1;
    setAmount(boxLabel(Panel::PriceBox), p);
    showProfit();
}

void SetPrice::okaybtn() {
    SoundManager::soundclick();
    PlusMinusCount = 0;
    // Step 18 advances first, so the next test sees 19 and starts the hint on the same press. If
    // 19 was already stored, the hint runs again.
    if (GlobalValues::TutorialStart == 18) GlobalValues::TutorialStart = 19;
    if (GlobalValues::TutorialStart == 19) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->task, true);
            setShown(hub->OpenStoreTut, true);
        }
        startRoutine(OpenStore());
    }

    if (eng::TextLabel* tag = shelfTag(ind)) {
        if (eng::TextLabel* price = boxLabel(Panel::PriceBox)) tag->setText(price->text());
        // The number is parsed back out of the tag, so the record holds no currency text and
        // onStart can add its own. Without a tag for the slot nothing is saved.
        if (auto amount = eng::text::parseFloatPrefix(tag->text())) {
            GlobalValues::PriceIndex = ind;
            GlobalValues::PriceValue = eng::text::numberText(*amount);
        }
    }

    if (eng::GameObject* profit = box(Panel::ProfitBox))
        if (auto* tween = profit->getComponent<eng::Tween>()) {
            // Stopped and rewound before the panel is hidden, so the next opening plays from the
            // start.
            tween->setEnabled(false);
            tween->rewind();
        }
    setShown(setPricePanel, false);
}

// ---- timed hints

eng::Routine SetPrice::OpenStore1() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->OpenStoreTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "<color=#FFB100>Open </color> the Store for Customers", 6,
                                 true);
}

eng::Routine SetPrice::OpenStore() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->SetPriceTut, false);
    // okaybtn has already shown the task panel, hence the false.
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Go Outside the store & <color=#FFB100>Open it</color> for Customers", 3, false);
}

}  // namespace game
