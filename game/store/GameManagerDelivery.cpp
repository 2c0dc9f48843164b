// The grocery delivery of GameManager: the truck cut-scene, the drop of the ordered crates at the two
// drop points, the end of the cut-scene, and the restore of every crate that has a record.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "engine/prefs/Autosave.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "game/common/GlobalValues.h"
#include "game/common/SavedRecords.h"
#include "game/common/Layout.h"
#include "game/common/Switches.h"
#include "game/store/CutScene1.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/LevelSystem.h"
#include "game/store/Pausebtn.h"
#include "game/store/PlaceProduct.h"
#include "game/store/TLCounter.h"
#include "game/store/Tutorial.h"

namespace game {

using switches::setShown;
using eng::text::intText;

namespace {

// The crates that the truck puts down at the first drop point; every other crate goes to the second.
constexpr std::array<std::string_view, 13> kFirstDropPoint{"Apple", "Mango", "Avocado", "Orange", "Chips",
                                                           "Pops",  "Slanty", "Cake", "Biscuit", "Spices",
                                                           "Oil",   "Tea",    "Coffee"};

bool atFirstDropPoint(std::string_view name) {
    for (auto n : kFirstDropPoint)
        if (n == name) return true;
    return false;
}

float step() { return GlobalValues::TutorialStart; }

// Looks at the first four tyres at most and skips unset ones.
void setWheels(const std::vector<eng::Ref<eng::GameObject>>& tyres, bool turning) {
    for (size_t k = 0; k < tyres.size() && k < 4; ++k) {
        if (!tyres[k]) continue;
        for (auto* tween : tyres[k]->getComponents<eng::Tween>()) {
            tween->setEnabled(turning);
            if (turning)
                tween->restart();
            else
                tween->playBackwards();
        }
    }
}

eng::SequencePlayer* sequenceOf(const CutScene1* cut) {
    return cut && cut->Timeline ? cut->Timeline->getComponent<eng::SequencePlayer>() : nullptr;
}

void setTaskPanel(bool shown) {
    if (LevelSystem* level = LevelSystem::instance.get()) setShown(level->TaskPanel, shown);
}

}  // namespace

// Switches the scene over to the cut-scene and queues its two later parts; waitforCutScene turns
// these switches back. Without a cut-scene object only its own switches are skipped, and the order
// is still dropped.
void GameManager::truckStart() {
    CutScene1* cut = CutScene1::instance.get();
    if (cut) {
        setShown(cut->Vehicle, true);
        setShown(cut->playerCanvas, false);
        setWheels(cut->Tyres, true);
        setShown(cut->MainCamera, false);
    }
    if (auto* sequence = sequenceOf(cut)) sequence->setEnabled(true);
    if (TLCounter* counter = TLCounter::instance.get())
        if (counter->Player) counter->Player->transform().setLocalEulerAngles(layout::kYawAtTruckStart);
    resetLines();
    setTaskPanel(false);
    setShown(BrainCamera, true);
    // Both flags are set before the calls are queued, so a loss of focus from here on finds the
    // drop pending. The drop must come before the 9.9 s call, because it reads ProName and that
    // call clears it.
    dropPending_ = true;
    droppedEarly_ = false;
    invoke("TruckOffLoad", 4);
    invoke("waitforCutScene", 9.9f);
}

// Compares each order line with each crate under Grocery, moves the matching crate to its drop
// point and saves its new counts. It is reached through the delayed call or, ahead of time, from
// dropBeforeLeaving.
void GameManager::TruckOffLoad() {
    // The drop already ran when the application was left during the cut-scene.
    if (droppedEarly_) {
        droppedEarly_ = false;
        return;
    }
    dropPending_ = false;
    eng::requestAutosave();  // the records the drop writes below
    if (!Grocery) return;
    // Grows by one step per crate put down, whichever point it goes to: the first lands one step
    // above its point, the second two steps.
    float offset = layout::kCrateStackOffset;
    eng::Transform& parent = Grocery->transform();
    for (const std::string& line : ProName) {
        for (int i = 0; i < parent.childCount(); ++i) {
            eng::GameObject& crate = parent.child(i)->gameObject();
            // A prefix test: "Apple 2" begins with the crate name "Apple", so the count behind it
            // plays no part in the match.
            if (line.rfind(crate.name(), 0) != 0) continue;
            const eng::Vec3 point = atFirstDropPoint(crate.name()) ? layout::kDropPoint1 : layout::kDropPoint2;
            crate.transform().setPosition({point.x, point.y + offset, point.z});
            crate.transform().setLocalEulerAngles({0, layout::kCrateDropYaw, 0});
            crate.setActive(true);
            eng::log::info("ProName[i] value is " + line);
            const int n = orderedCrates(line);
            // Selects the record that GroceryValue reads and writes, so it must be set before both
            // uses below.
            GlobalValues::GroceryIndex = i;
            offset += layout::kCrateStackOffset;

            GroceryCounter* record = crate.getComponent<GroceryCounter>();
            if (record) {
                // The crate count builds on the saved record, the item count on the live field.
                // Ordering 2 with 1 crate on record gives 3 crates and 12 more items.
                const auto stored = GroceryRecord::parse(GlobalValues::GroceryValue.get());
                record->crateCount = stored ? addCounts(n, stored->crates) : n;
                record->totalGrocery = addCounts(record->totalGrocery, 6 * n);
            }
            const PlaceProduct* zone = plces.get();
            // -1 marks a product without an entry in the stock table. For a first order "Apple 2"
            // and a shelf Counter of 1 the record becomes "Apple 2 12 0": name, crates, items,
            // shelf value.
            tempShelfCount = zone && i < int(zone->shelfproducts.size()) ? zone->shelfproducts[i].Counter - 1 : -1;
            GlobalValues::GroceryValue = crate.name() + " " + intText(record ? record->crateCount : n) + " " +
                                         intText(record ? record->totalGrocery : 6 * n) + " " +
                                         intText(tempShelfCount);
            using Crate = GroceryCounter::Crate;
            for (int k = Crate::kFirstItem; k < Crate::kFirstItem + Crate::kItems && k < crate.transform().childCount(); ++k)
                crate.transform().child(k)->gameObject().setActive(true);
        }
    }
}

void GameManager::dropBeforeLeaving() {
    if (!dropPending_) return;
    // This clears dropPending_, so a second loss of focus does nothing. droppedEarly_ may be set
    // only afterwards, or TruckOffLoad would return without dropping.
    TruckOffLoad();
    // The delayed call still comes; it must not drop the same order twice.
    droppedEarly_ = true;
    eng::prefs().saveInBackground();
    eng::log::info("Delivery dropped early: the application was left");
}

void GameManager::onApplicationFocus(bool hasFocus) {
    if (!hasFocus) dropBeforeLeaving();
}

void GameManager::waitforCutScene() {
    CutScene1* cut = CutScene1::instance.get();
    if (cut) {
        setShown(cut->MainCamera, true);
        setShown(cut->Vehicle, false);
        setWheels(cut->Tyres, false);
        setShown(cut->playerCanvas, true);
    }
    if (auto* sequence = sequenceOf(cut)) {
        // Rewound as well as stopped, so that the next delivery plays from the beginning.
        sequence->setEnabled(false);
        sequence->setTime(0);
    }
    setShown(BrainCamera, false);
    ProName.clear();
    if (Equip* equip = Equip::instance.get()) {
        switches::setShown(equip->Laptopbtn, false);
        equip->lapClicked = true;
    }
    // Step 16 becomes 17 first, so the check below succeeds in the same call and the product hint
    // follows directly.
    if (step() == 16) GlobalValues::TutorialStart = 17;
    if (step() == 17) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->PickProductTut, true);
        startRoutine(PlaceProductRacks());
    }
    if (Pausebtn* pause = Pausebtn::instance.get()) switches::setShown(pause->Pausebtns, true);
    // The task panel returns only up to step 21 and points begin at 24, so steps 22 and 23 get
    // neither.
    if (step() <= 21) setTaskPanel(true);
    if (step() >= 24) GlobalValues::LevelPoints += 10;
    startRoutine(Adswait());
}

eng::Routine GameManager::Adswait() {
    co_await Tutorial::AdNotice();
    eng::ads().showInterstitial();
}

// Raises each crate with a record above its scene position: with records at indices 0 and 2 only,
// those crates rise by one and two steps. The child check covers an index that has no crate.
void GameManager::restoreCrates() {
    float offset = layout::kCrateStackOffset;
    for (int i = 0; i <= 23; ++i) {
        GlobalValues::GroceryIndex = i;
        const auto stored = GroceryRecord::parse(GlobalValues::GroceryValue.get());
        if (!stored) continue;
        if (Grocery && i < Grocery->transform().childCount()) {
            eng::GameObject& crate = Grocery->transform().child(i)->gameObject();
            const eng::Vec3 p = crate.transform().position();
            crate.transform().setPosition({p.x, p.y + offset, p.z});
            // A used-up crate stays hidden, but its counts are still restored below.
            crate.setActive(stored->items != 0);
            if (auto* record = crate.getComponent<GroceryCounter>()) {
                record->crateCount = stored->crates;
                record->totalGrocery = stored->items;
            }
        }
        offset += layout::kCrateStackOffset;
    }
}

}  // namespace game
