// The customer's part of the checkout: the bill, its products on the counter, the player's taps, the
// payment panel with the cash received and the change due, the change composed with the note and coin
// buttons, and the sale.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/packages/Packages.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Autosave.h"
#include "engine/text/NumberText.h"
#include "game/common/CashLabel.h"
#include "game/common/GlobalValues.h"
#include "game/common/SavedRecords.h"
#include "game/common/SoundManager.h"
#include "game/customers/AiCustomer.h"
#include "game/customers/CheckPoint.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/PlaceProduct.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

using eng::text::fixed2;
using eng::text::intText;
using eng::text::numberText;

constexpr int kCounterModels = 23;
constexpr int kDollarPieces = 6;
// The notes a customer may hand over instead of the exact bill.
constexpr float kNotes[] = {10, 20, 25, 50};

const std::string& textOf(const eng::Ref<eng::Text3D>& label) {
    static const std::string empty;
    return label ? label->text() : empty;
}

void setText(const eng::Ref<eng::Text3D>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

eng::Tween* paymentScreenSlide() {
    Tutorial* hub = Tutorial::instanceTut.get();
    eng::GameObject* screen = hub ? hub->BillPaymentScreen.get() : nullptr;
    return screen ? screen->getComponent<eng::Tween>() : nullptr;
}

void showLeaveButton(bool shown) {
    if (Equip* equip = Equip::instance.get()) Tutorial::Show(equip->Leavebtn, shown);
}

}  // namespace

// ---- the bill and the products on the counter

void AiCustomer::BillProCounter() {
    PlaceProduct* table = stockTable();
    if (!table) return;
    for (size_t p = 0; p < 2 && p < HoldProValue.size(); ++p) {
        const std::string& name = HoldProValue[p];
        if (name.empty()) continue;
        for (const PlaceProduct::ShelfProducts& slot : table->shelfproducts) {
            if (!slot.product || slot.product->name() != name) continue;
            const eng::TextLabel* tag = slot.tagLabel();
            const auto price = tag ? eng::text::parseFloatPrefix(tag->text()) : std::nullopt;
            if (!price) continue;
            PriceShow += *price;
            eng::log::info("Total Price is " + numberText(PriceShow));
        }
    }
}

void AiCustomer::ProOnCounter() {
    // The sale empties the holders, so a placement call still due after it (the customer stepped out
    // of the counter spot and back in while paying) would put the paid basket down again, where it
    // keeps the next customer's products off the counter.
    if (isCusBuy) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm || !CounterProducts) return;
    eng::Transform& models = CounterProducts->transform();
    for (int m = 0; m < kCounterModels && m < models.childCount(); ++m) {
        eng::GameObject& model = models.child(m)->gameObject();
        for (size_t j = 0; j < PPList.size(); ++j) {
            if (j >= HoldProValue.size() || HoldProValue[j].empty() || HoldProValue[j] != model.name()) continue;
            if (j >= gm->CounterProductsBox.size() || !gm->CounterProductsBox[j]) continue;
            eng::GameObject& box = *gm->CounterProductsBox[j];
            box.setActive(true);
            eng::Transform* holder = box.transform().child(CounterBox::Holder);
            // Only an empty holder takes a product, so a second call for the same customer places
            // nothing more.
            if (!holder || holder->childCount() != 0) continue;

            eng::log::info("tran s   " + model.name());
            eng::GameObject& copy = eng::instantiate(model, holder);
            copy.transform().setLocalPosition({0, 0, 0});
            for (int c = 0; c < CounterModel::kParts; ++c)
                if (eng::Transform* part = copy.transform().child(c)) part->gameObject().setActive(true);
            SoundManager::soundPlaceProCounter();
            if (Anim) Anim->setBool("place", false);
            setText(ScreenPrice1, "$ " + fixed2(PriceShow));
            setText(ScreenPrice2, "$ " + fixed2(PriceShow));
            setText(CalScreenPrice, fixed2(PriceShow));

            if (GlobalValues::TutorialStart == 21) GlobalValues::TutorialStart = 22;
            if (GlobalValues::TutorialStart == 22) {
                if (Tutorial* hub = Tutorial::instanceTut.get()) Tutorial::Show(hub->task, true);
                startRoutine(TapProCounter());
                GlobalValues::TutorialStart = 23;
            }
        }
    }
}

// ---- taps and the payment panel

void AiCustomer::HandleTouch() {
    if (eng::Input::touchCount() < 1) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    if (touch.phase != eng::TouchPhase::Began) return;
    eng::log::info("Touch detected.");
    eng::RaycastHit hit;
    const bool struck =
        cam && eng::Physics::raycast(cam->screenPointToRay(touch.position), hit, eng::kInfinity, CashProducts);
    if (struck && Checkcomp) {
        SoundManager::soundTouchProCounter();
        TempObject = hit.gameObject;
        eng::log::info("Object is: " + hit.gameObject->name());
        if (auto* tween = hit.gameObject->getComponent<eng::Tween>()) tween->restart();
        startRoutine(WaitFalse());
    } else {
        eng::log::info("Not found");
    }
}

eng::Routine AiCustomer::WaitFalse() {
    Checkcomp = false;
    co_await eng::WaitSeconds{0.5f};
    if (TempObject) TempObject->setActive(false);
    temptouch += 1;
    eng::log::info("temptouch is " + intText(temptouch));
    if (TempObject)
        if (auto* tween = TempObject->getComponent<eng::Tween>()) tween->playBackwards();
    Checkcomp = true;
}

void AiCustomer::CashPanel() {
    if (tempcount == 0 || temptouch != tempcount || !checkifin) return;
    temptouch = 0;
    setText(ScreenPrice1, "$ " + numberText(PriceShow));
    setText(CalScreenPrice, fixed2(PriceShow));

    // The exact bill one time in three; otherwise a note, but only one that covers the bill (the
    // change buttons only add, so a note below the bill could never be settled).
    float cash = PriceShow;
    if (eng::Random::range(0, 3) != 0) {
        std::vector<float> covering;
        for (float note : kNotes)
            if (note >= PriceShow) covering.push_back(note);
        if (!covering.empty()) cash = covering[size_t(eng::Random::range(0, int(covering.size())))];
    }
    setText(CashReceived, "$ " + numberText(cash));
    ChangetoReturn();

    Tutorial::Show(BillPaymentPanel, true);
    BillOut();
    showLeaveButton(false);
    addPaymentListeners();
    checkifin = false;
}

void AiCustomer::ChangetoReturn() {
    const float bill = eng::text::parseFloatAfterBlank(textOf(ScreenPrice1)).value_or(0);
    const float cash = eng::text::parseFloatAfterBlank(textOf(CashReceived)).value_or(0);
    CR = cash;
    setText(ChangeReturn, fixed2(cash - bill));
}

void AiCustomer::addPaymentListeners() {
    for (const AddedListener& added : paymentListeners)
        if (added.button) added.button->onClick.removeListener(added.id);
    paymentListeners.clear();

    const eng::Ref<eng::Object> owner(this);
    auto add = [&](const eng::Ref<eng::Button>& button, std::function<void()> handler, void (*sound)()) {
        if (!button) return;
        paymentListeners.push_back({button, button->onClick.addListener(std::move(handler), owner)});
        if (sound) paymentListeners.push_back({button, button->onClick.addListener(sound, owner)});
    };
    auto note = [this](float v) { return [this, v] { changegiving1N(v); }; };
    add(OKbtn, [this] { okaybtn(); }, nullptr);
    add(Rebtn, [this] { resetbtn(); }, &SoundManager::soundclick);
    add(N1, note(1), &SoundManager::soundCash);
    add(N5, note(5), &SoundManager::soundCash);
    add(N10, note(10), &SoundManager::soundCash);
    add(N20, note(20), &SoundManager::soundCash);
    add(N50, note(50), &SoundManager::soundCash);
    add(C1, note(0.01f), &SoundManager::soundCoin);
    add(C5, note(0.05f), &SoundManager::soundCoin);
    add(C10, note(0.10f), &SoundManager::soundCoin);
    add(C25, note(0.25f), &SoundManager::soundCoin);
    add(C50, note(0.50f), &SoundManager::soundCoin);
}

void AiCustomer::BillOut() {
    if (eng::Tween* slide = paymentScreenSlide()) {
        slide->setEnabled(true);
        slide->play();
    }
}

void AiCustomer::BillBack() {
    if (eng::Tween* slide = paymentScreenSlide()) {
        slide->setEnabled(false);
        slide->rewind();
    }
}

// ---- the change

void AiCustomer::changegiving1N(float v) {
    if (!Giving) return;
    CG1N = eng::text::parseFloatOrZero(Giving->text()) + v;
    Giving->setText(fixed2(CG1N));
    CG1N = 0;
}

void AiCustomer::resetbtn() {
    setText(Giving, fixed2(0));
    CG1N = 0;
}

void AiCustomer::okaybtn() {
    Tutorial* hub = Tutorial::instanceTut.get();
    if (textOf(Giving) != textOf(ChangeReturn)) {
        if (hub) Tutorial::Show(hub->toast, true);
        startRoutine(ReturnCash());
        eng::log::info("Return the Equal Cash");
        return;
    }

    GlobalValues::CusCountLvl += 1;
    if (GlobalValues::TutorialStart == 23) GlobalValues::TutorialStart = 24;
    if (GlobalValues::TutorialStart >= 24) GlobalValues::LevelPoints += 10;
    GlobalValues::CustomerBuyCount += 1;
    // From 3 on, not only at 3: a count left above 3 (the game left during the notice) must not stop
    // the sale adverts for good.
    if (GlobalValues::CustomerBuyCount >= 3) startOnHub(Adswait());
    BillBack();
    SoundManager::soundCashOut();
    Tutorial::Show(BillPaymentPanel, false);
    showLeaveButton(true);
    if (CheckPoint* counterSpot = lastPoint.get()) counterSpot->playerExist = nullptr;

    // The sold copies leave the counter, so the next customer's products find the holders empty.
    if (GameManager* gm = GameManager::instance.get())
        for (const eng::Ref<eng::GameObject>& box : gm->CounterProductsBox)
            if (eng::Transform* holder = box ? box->transform().child(CounterBox::Holder) : nullptr)
                for (eng::Transform* copy : std::vector<eng::Transform*>(holder->children())) eng::destroy(copy->gameObject());

    for (int k = 0; k < tempcount && k < int(PPList.size()); ++k) lowerRecord(PPList[size_t(k)]);

    const float change = eng::text::parseFloatOrZero(textOf(ChangeReturn));
    eng::log::info("Value of Cash Recevied CR is " + numberText(CR));
    eng::log::info("Value of Change to Return is " + numberText(change));
    GlobalValues::TotalCash = GlobalValues::TotalCash + CR;
    GlobalValues::TotalCash = GlobalValues::TotalCash - change;
    eng::requestAutosave();
    if (hub) showCash(hub->Cash);

    targetCheck = false;
    okbtncheck = true;
    setText(ScreenPrice1, "$ " + numberText(0));
    setText(ScreenPrice2, "$ " + numberText(0));
    setText(CashReceived, "$ " + numberText(0));
    setText(CalScreenPrice, fixed2(0));
    setText(ChangeReturn, fixed2(0));
    setText(Giving, fixed2(0));
    isCusBuy = true;
    resetbtn();

    if (eng::GameObject* dollar = DollarAnim.get()) {
        dollar->setActive(true);
        for (int i = 0; i < kDollarPieces; ++i)
            if (eng::Transform* piece = dollar->transform().child(i))
                if (auto* manager = piece->gameObject().getComponent<eng::TweenVisualManager>()) manager->setEnabled(true);
        startOnHub(DollarAnims(DollarAnim));
    }
}

// One sold item off the product's crate-and-shelf record: the last filled place goes down by one, but
// never below what the shelf shows now (a restock while the customer queued already wrote the place
// of the new item).
void AiCustomer::lowerRecord(int slot) {
    GlobalValues::GroceryIndex = slot;
    // A record that is not four fields with whole numbers in range reads as empty: it is left alone.
    auto record = GroceryRecord::parse(GlobalValues::GroceryValue.get());
    if (!record) return;
    int lowered = record->lastPlace - 1;
    PlaceProduct* shelf = owningZone(slot);
    if (!shelf) shelf = stockTable();
    if (shelf && slot < int(shelf->shelfproducts.size()))
        lowered = std::max(lowered, shelf->shelfproducts[size_t(slot)].Counter - 1);
    record->lastPlace = lowered;
    GlobalValues::GroceryValue = record->text();
}

// ---- routines

eng::Routine AiCustomer::TapProCounter() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Tap the <color=#FFB100>Products</color> placed on Counter",
                                 3, false);
}

eng::Routine AiCustomer::ReturnCash() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Return the Equal Cash", 5, false);
}

eng::Routine AiCustomer::DollarAnims(eng::Ref<eng::GameObject> dollar) {
    co_await eng::WaitSeconds{1};
    if (!dollar) co_return;
    dollar->setActive(false);
    for (int i = 0; i < kDollarPieces; ++i)
        if (eng::Transform* piece = dollar->transform().child(i))
            if (auto* manager = piece->gameObject().getComponent<eng::TweenVisualManager>()) manager->setEnabled(false);
}

eng::Routine AiCustomer::Adswait() {
    co_await Tutorial::AdNotice();
    GlobalValues::CustomerBuyCount = 0;
    eng::ads().showInterstitial();
}

}  // namespace game
