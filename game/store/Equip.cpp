/*
 * Turns what the player looks at into highlights and buttons, and brings back tutorial hints when
 * the scene starts. onStart first adjusts the tutorial step and the player's position, then wires
 * the buttons; onUpdate runs the ray pass. The pass and the hint routines share the step in
 * GlobalValues and the flags GVTS5 and GVTS6: the pass starts a hint while its flag is 0, and the
 * routine sets the flag to 1 at its end. Button handlers work on the objects the pass last struck.
 */
#include "game/store/Equip.h"

#include "engine/anim/Outline.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/FirstInstance.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/store/EquipParts.h"
#include "game/store/FridgeDoor.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

// The comma operator drops the call's result and yields true, which lets a constant run the call
// during static initialisation.
const bool ordered = (eng::ExecutionOrder::set<Equip>(order::Equip), true);

// The strings must match the names given to invoke, such as "closeStore" in CSfun, so a renamed
// entry has to change in both places.
const bool registered = eng::registerInvokable<Equip>({
    {"ShowStock", &Equip::ShowStock},
    {"waitforAnim", &Equip::waitforAnim},
    {"CrateSetFalse", &Equip::CrateSetFalse},
    {"closeStore", &Equip::closeStore},
    {"openStore", &Equip::openStore},
    {"playerpos", &Equip::playerpos},
});

// Its height of 1.4 lies above the 1.320387 limit below, so a player put back here passes the
// height test at the next start. Both are local coordinates.
constexpr eng::Vec3 kFallbackPlayerPosition{100.2f, 1.4f, -69.71001f};
constexpr float kFallenBelowHeight = 1.320387f;

}  // namespace

using namespace equipparts;

void Equip::onCreate() { keepFirstInstance(instance, *this); }

void Equip::wireButton(const eng::Ref<eng::Button>& button, void (Equip::*handler)()) {
    if (!button) return;
    button->onClick.addListener([this, handler] { (this->*handler)(); }, eng::Ref<eng::Object>(this));
    button->onClick.addListener([] { SoundManager::soundclick(); }, eng::Ref<eng::Object>(this));
}

void Equip::onStart() {
    // A bag picked up but not binned before the game was left has to be picked up again.
    if (GlobalValues::TutorialStart == 4) GlobalValues::GVTS5 = 0;
    if (GlobalValues::TutorialStart == 3) GlobalValues::TutorialStart = 2;
    // Steps 19 to 23 show the open-store hint at scene start; step 24 does not.
    if (GlobalValues::TutorialStart >= 19 && GlobalValues::TutorialStart < 24) startRoutine(OpenStore2());
    if (GlobalValues::TutorialStart == 7) startRoutine(BuyRack());

    if (SetPosPlayer && SetPosPlayer->transform().localPosition().y < kFallenBelowHeight)
        SetPosPlayer->transform().setLocalPosition(kFallbackPlayerPosition);

    if (SoundManager* sound = SoundManager::instance.get())
        if (sound->musicAudioSource) sound->musicAudioSource->setVolume(0.2f);

    // Step 5 shows the window hint at once, without waiting for the ray to strike a papered
    // window.
    if (GlobalValues::TutorialStart == 5) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->task, true);
            setShown(hub->WindowCleanTut, true);
        }
        startRoutine(CleanWindow());
    }

    wireButton(Laptopbtn, &Equip::Laptopbtnfun);
    wireButton(Counterbtn, &Equip::Counterbtnfun);
    wireButton(Openbtn, &Equip::CSfun);
    wireButton(Closebtn, &Equip::OSfun);
    wireButton(Setpricebtn, &Equip::SetPriceBtnFunc);
}

void Equip::onUpdate() { Shoot(); }

void Equip::Shoot() {
    aimsAtTarget_ = false;
    // Hands busy: only keep the pick target cleared; every other button keeps its state.
    if (!CrateCheck) {
        // Outline is also the carried object, so the handle itself is kept. The latch has to be
        // cleared: if it stayed set, the first pass with free hands would skip a struck pickable
        // and not offer Pick until the ray had missed once.
        if (Outline) {
            only1 = false;
            setHighlight(Outline, false);
            setShown(Pickbtn, false);
        }
        return;
    }
    if (!Camera) return;

    const eng::Vec3 origin = Camera->transform().position();
    const eng::Vec3 direction = Camera->transform().forward();
    eng::RaycastHit hit;
    // The casts share `hit`, so each block copies bodyOwner before the next cast can overwrite it.
    // The flag is joined with "or", so a later miss does not undo an earlier strike.
    auto cast = [&](uint32_t mask) {
        const bool struck = eng::Physics::raycast(origin, direction, Range, mask, hit);
        aimsAtTarget_ = aimsAtTarget_ || struck;
        return struck;
    };
    // Read once for the counter, price and sign blocks. The laptop and window blocks can advance
    // the step, so they read the global again.
    const float step = GlobalValues::TutorialStart;

    // 1. The counter, while the player is away from it.
    if (!CounterCheck) {
        if (cast(Counterstand)) {
            Cuts = hit.bodyOwner;
            setHighlight(Cuts, true);
            if (step >= 20) setShown(Counterbtn, true);
        } else if (Cuts) {
            setHighlight(Cuts, false);
            setShown(Counterbtn, false);
        }
    }

    // 2. A price spot.
    if (cast(Setproprice)) {
        SP = hit.bodyOwner;
        setHighlight(SP, true);
        // SetPriceBtnFunc clears SPCheck and the miss branch below sets it again, so after a press
        // the player must look away before the button is offered anew.
        if (step >= 18 && SP->compareTag("Setprice") && SPCheck) setShown(Setpricebtn, true);
    } else if (SP) {
        setHighlight(SP, false);
        setShown(Setpricebtn, false);
        SPCheck = true;
    }

    // 3. The pick target; a latched target stays until the ray misses.
    if (CheckNews) {
        if (!cast(layered)) {
            if (Outline) {
                only1 = false;
                setHighlight(Outline, false);
                setShown(Pickbtn, false);
            }
        } else if (!only1) {
            eng::GameObject* struck = hit.bodyOwner;
            eng::log::info(struck->name());
            Outline = struck;
            setHighlight(Outline, true);
            // An object that fails this test is highlighted but not latched, so the next frame
            // examines it again. One tagged News and named "NewsCol" is such a case.
            const bool pickable = struck->compareTag("Garbage") || struck->compareTag("Crates") ||
                                  (struck->compareTag("News") && struck->name() != "NewsCol");
            if (pickable) {
                setShown(Pickbtn, true);
                check = true;
                only1 = true;
            }
        }
    }

    // 4. The store sign.
    if (cast(StoreStatus)) {
        OC = hit.bodyOwner;
        setHighlight(OC, true);
        if (step >= 19 && SScheck) {
            // The face tagged CloseStore is the one shown while the store is closed, so it offers
            // Open; the other face offers Close.
            if (OC->compareTag("CloseStore")) setShown(Openbtn, true);
            if (OC->compareTag("OpenStore")) setShown(Closebtn, true);
        }
    } else if (OC) {
        setHighlight(OC, false);
        setShown(Closebtn, false);
        setShown(Openbtn, false);
        SScheck = true;
    }

    // 5. The laptop, unless a crate is carried.
    if (!crateEquip && cast(Laptop)) {
        Lap = hit.bodyOwner;
        setHighlight(Lap, true);
        // Step 6 becomes 7 when the ray strikes the laptop, and step 7 brings the hint and the
        // button. BuyRack sets GVTS6 to 1 after its hint, which shuts this block.
        if (GlobalValues::GVTS6 == 0) {
            if (GlobalValues::TutorialStart == 6) GlobalValues::TutorialStart = 7;
            if (GlobalValues::TutorialStart == 7) {
                startRoutine(BuyRack());
                setShown(Laptopbtn, true);
            }
        }
        // Read again because the block above may just have moved 6 to 7. With no customers and
        // lapClicked set, step 7 shows the button, steps 17 to 22 hide it and step 23 shows it
        // again.
        const float now = GlobalValues::TutorialStart;
        if (now >= 7 && lapClicked) {
            if (GlobalValues::CustomerCount != 0) {
                if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->toast, true);
                startRoutine(DealCusFirst());
            } else {
                setShown(Laptopbtn, true);
                if (now >= 17 && now < 23) setShown(Laptopbtn, false);
            }
        }
    } else if (Lap) {
        setHighlight(Lap, false);
        setShown(Laptopbtn, false);
    }

    // 6. A papered window.
    if (cast(Newspaper)) {
        if (GlobalValues::GVTS5 == 0) {
            if (GlobalValues::TutorialStart == 4) GlobalValues::TutorialStart = 5;
            if (GlobalValues::TutorialStart == 5) {
                if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->task, true);
                startRoutine(CleanWindow());
            }
        }
        News = hit.bodyOwner;
        setHighlight(News, true);
        // The step is read afresh, so one that went from 4 to 5 above offers Clean in the same
        // frame.
        if (GlobalValues::TutorialStart >= 5 && hasHighlight(News)) setShown(Cleanbtn, true);
    } else if (News) {
        setHighlight(News, false);
        setShown(Cleanbtn, false);
    }
}

// ---- fridge area

void Equip::onTriggerEnter(eng::Collider& other) {
    // Enter and exit apply the same test, so other colliders neither open nor close the door.
    if (!isFridgeArea(other.gameObject())) return;
    SoundManager::soundFridgeOpen();
    FridgeDoor::Open();
}

void Equip::onTriggerExit(eng::Collider& other) {
    if (!isFridgeArea(other.gameObject())) return;
    SoundManager::soundFridgeClose();
    FridgeDoor::Close();
}

// ---- timed hints

eng::Routine Equip::BuyRack() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Open <color=#FFB100>Laptop</color> to buy rack", 4, true);
    // Set after the wait, so the flag stays 0 for as long as the hint is running.
    GlobalValues::GVTS6 = 1;
}

eng::Routine Equip::CleanWindow() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Remove the <color=#FFB100>Newspaper</color> to Clean Windows", 4, false);
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->WindowCleanTut, false);
    GlobalValues::GVTS5 = 1;
}

eng::Routine Equip::DealCusFirst() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Deal All Customers First!", 5, false);
}

eng::Routine Equip::GarbageThrow() {
    // This hint uses the Taskn panel, so the Task panel is taken down first; otherwise both could
    // be on screen together.
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->task, false);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Taskn, "Dump the <color=#FFB100>Garabge</color> in Dustbin", 3,
                                 true);
    GlobalValues::WindowClean = 1;
}

eng::Routine Equip::GotoCounter() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Go to <color=#FFB100>Counter</color> & wait for Customers", 3, false);
}

eng::Routine Equip::OpenStore2() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->OpenStoreTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "<color=#FFB100>Open </color> the Store for Customers", 6,
                                 true);
}

eng::Routine Equip::Throw() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Throw the <color=#FFB100>Garbage</color> in Dustbin", 4,
                                 false);
}

}  // namespace game
