/*
 * Handles the player's walk into the gate trigger, choosing by GlobalValues::TutorialStart and
 * IsBuyStore whether to show the offer or open the gate. BuyStore() takes the money only while
 * IsBuyStore is 0; afterwards it just reopens the gate. Both ways end in openGate() and, at
 * tutorial step 2, in the garbage task. The Tutorial hub may be absent, so its panels are touched
 * only after a null test.
 */
#include "game/store/triggeropengate.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Autosave.h"
#include "game/common/CashLabel.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/common/Switches.h"
#include "game/store/Tutorial.h"

namespace game {

using switches::setShown;

void triggeropengate::onTriggerEnter(eng::Collider& other) {
    // The name is what counts: customers walk through here too.
    if (other.gameObject().name() != "Player") return;
    Tutorial* hub = Tutorial::instanceTut.get();
    // Not joined to the next test by an else: a first walk in goes from 0 to 1 and shows the offer
    // in the same call.
    if (GlobalValues::TutorialStart == 0) GlobalValues::TutorialStart = 1;
    if (GlobalValues::TutorialStart == 1) {
        if (hub) {
            setShown(hub->buyStore, true);
            setShown(hub->storeArrow, false);
        }
    } else if (GlobalValues::IsBuyStore != 0) {
        // IsBuyStore is nonzero here, so this call takes the reopening branch and costs nothing.
        BuyStore();
    } else if (hub) {
        setShown(hub->buyStore, true);
    }
    if (hub) setShown(hub->storePartical, false);
}

void triggeropengate::BuyStore() {
    Tutorial* hub = Tutorial::instanceTut.get();
    if (GlobalValues::IsBuyStore == 0) {
        eng::log::info("Store bought");
        SoundManager::soundDoor();
        SoundCheck = false;
        // No balance test: the starting cash covers the store, and nothing can be bought before it.
        GlobalValues::TotalCash -= kStorePrice;
        eng::requestAutosave();
        if (hub) showCash(hub->Cash);
        openGate();
        if (hub) setShown(hub->buyStore, false);
        GlobalValues::IsBuyStore = 1;
        // Raised before the next test, so the purchase made at step 1 also starts the garbage
        // task.
        if (GlobalValues::TutorialStart == 1) GlobalValues::TutorialStart = 2;
        if (GlobalValues::TutorialStart == 2) showGarbageTask();
    } else {
        // Buying clears SoundCheck, so this plays once, for a gate object that met an already
        // bought store.
        if (SoundCheck) {
            SoundManager::soundDoor();
            SoundCheck = false;
        }
        openGate();
        if (GlobalValues::TutorialStart == 2) showGarbageTask();
    }
}

void triggeropengate::openGate() {
    if (!Rightgate) return;
    if (auto* tween = Rightgate->getComponent<eng::Tween>()) {
        tween->setEnabled(true);
        tween->play();
    }
}

void triggeropengate::showGarbageTask() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) {
        setShown(hub->task, true);
        setShown(hub->garbagePickTut, true);
    }
    startRoutine(Clean());
}

eng::Routine triggeropengate::Clean() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Clean the <color=#FFB100>Garbage</color> from Super Market", 4, false);
}

}  // namespace game
