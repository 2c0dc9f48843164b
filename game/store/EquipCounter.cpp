// Equip: the Laptop and Set Price buttons, the store sign and the checkout-counter station.
#include "engine/anim/SequencePlayer.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/common/SoundManager.h"
#include "game/store/Equip.h"
#include "game/store/EquipParts.h"
#include "game/store/LevelSystem.h"
#include "game/store/SetPrice.h"
#include "game/store/TLCounter.h"
#include "game/store/Tutorial.h"

namespace game {

using namespace equipparts;

namespace {

// Does nothing when the holder is unset or carries no SequencePlayer, so callers need no checks of
// their own.
void setSequenceEnabled(const eng::Ref<eng::GameObject>& holder, bool enabled) {
    if (!holder) return;
    if (auto* sequence = holder->getComponent<eng::SequencePlayer>()) sequence->setEnabled(enabled);
}

// Switches the face's tweens off and on again, then restarts the one with `id`.
void replayFace(const eng::Ref<eng::GameObject>& face, const char* id) {
    if (!face) return;
    setTweensEnabled(face, false);
    setTweensEnabled(face, true);
    eng::Tween::restartById(*face, id);
}

}  // namespace

// ---- Laptop and Set Price

void Equip::Laptopbtnfun() {
    if (eng::GameObject* pause = pauseButton()) pause->setActive(false);
    if (eng::GameObject* screen = laptopScreen()) screen->setActive(true);
    setShown(Laptopbtn, false);
    // While this is false, the ray pass skips its general laptop offer, the one that also checks
    // for waiting customers.
    lapClicked = false;
}

void Equip::SetPriceBtnFunc() {
    SPCheck = false;
    // A price spot without a parent has no product index, so the panel is left alone. If the
    // parent is the fourth child of its own parent, its index is 3 and SetPricePro gets 3.
    eng::Transform* spot = SP ? SP->transform().parent() : nullptr;
    if (!spot) return;
    // The price spot's parent stands at its product's index.
    const int index = spot->siblingIndex();
    indexSetPrice = index;
    if (SetPrice* panel = SetPrice::instance.get()) panel->SetPricePro(index);
}

// ---- store sign

void Equip::CSfun() {
    // Step 19 becomes 20 and falls straight into the next test, so the first opening shows the
    // counter hint at once. Opening again while still at step 20 repeats the hint.
    if (GlobalValues::TutorialStart == 19) GlobalValues::TutorialStart = 20;
    if (GlobalValues::TutorialStart == 20) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->CounterTut, true);
            setShown(hub->OpenStoreTut, false);
            setShown(hub->task, true);
        }
        startRoutine(GotoCounter());
    }
    StoreStatusCheck = true;
    replayFace(CloseStore, "C1");
    // Keeps the ray pass from offering Open or Close during the swap; it is set again when the ray
    // leaves the sign.
    SScheck = false;
    setShown(Openbtn, false);
    invoke("closeStore", 0.2f);
}

// Second half of opening the store, despite its name: it hides the closed face and brings in the
// open one. CSfun delays it by 0.2 so that the "C1" tween has time to show on the face about to
// vanish.
void Equip::closeStore() {
    setShown(CloseStore, false);
    setTweensEnabled(CloseStore, false);
    setShown(OpenStore, true);
    setTweensEnabled(OpenStore, true);
    if (OpenStore) eng::Tween::restartById(*OpenStore, "O1");
}

void Equip::OSfun() {
    StoreStatusCheck = false;
    replayFace(OpenStore, "O2");
    SScheck = false;
    setShown(Closebtn, false);
    invoke("openStore", 0.2f);
}

// Second half of closing the store, the mirror of closeStore.
void Equip::openStore() {
    setShown(OpenStore, false);
    setShown(CloseStore, true);
    setTweensEnabled(CloseStore, true);
    if (CloseStore) eng::Tween::restartById(*CloseStore, "C2");
}

// ---- counter station

void Equip::Counterbtnfun() {
    TLCounter* station = TLCounter::instance.get();
    if (LevelSystem* levels = LevelSystem::instance.get()) setShown(levels->TaskPanel, false);
    if (station) setShown(station->CameraBrain, true);
    // Step 20 becomes 21 here, and the next test then hides the counter hint in the same call.
    if (GlobalValues::TutorialStart == 20) GlobalValues::TutorialStart = 21;
    if (GlobalValues::TutorialStart == 21)
        if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->CounterTut, false);
    if (station) {
        setShown(station->playerCanvas, false);
        setShown(station->mainCamera, false);
        setShown(station->cameraCopy, true);
        setShown(station->counterCamera, true);
        setSequenceEnabled(station->Timeline2, true);
    }
    // CounterCheck makes the ray pass skip its counter block, so that block can no longer hide the
    // button or drop the highlight. Both have to be done here.
    setShown(Counterbtn, false);
    setHighlight(Cuts, false);
    CounterCheck = true;
    invoke("playerpos", 2);
}

void Equip::playerpos() {
    TLCounter* station = TLCounter::instance.get();
    if (!station) return;
    setShown(station->CameraBrain, true);
    // Leave appears with the delayed move and not at the press, so the player is not offered a way
    // out before being placed at the counter.
    setShown(Leavebtn, true);
    setShown(station->cameraCopy, false);
    // The player stays switched on through the move, so the hints running on it live on.
    if (station->Player) Tutorial::TeleportPlayer(*station->Player, layout::kCounterPosition, layout::kCounterEuler);
}

void Equip::LeaveCounter() {
    // This button is bound by the scene and not through wireButton, so the click is played here.
    SoundManager::soundclick();
    if (TLCounter* station = TLCounter::instance.get()) {
        setShown(station->CameraBrain, false);
        setShown(station->playerCanvas, true);
        setShown(station->mainCamera, true);
        setShown(station->cameraCopy, false);
        setShown(station->counterCamera, false);
        setSequenceEnabled(station->Timeline2, false);
    }
    setShown(Leavebtn, false);
    // Lets the ray pass look for the counter again and offer its button.
    CounterCheck = false;
}

}  // namespace game
