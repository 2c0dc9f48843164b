/*
 * Raises the lid on entry and lowers it on exit, with CheckOpen linking the two. Exit tests that
 * flag and not what the player holds, so the lid still comes down after the item has been thrown
 * away, and an entry that lifted nothing stays silent on exit.
 */
#include "game/store/TriggerBinOpen.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "game/common/SoundManager.h"
#include "game/store/Equip.h"
#include "game/store/GroceryCounter.h"

namespace game {

namespace {

// What the player holds lifts the lid: a garbage bag, a loose newspaper or an empty crate.
bool isBinnable(const eng::GameObject& held) {
    if (held.compareTag("Garbage")) return true;
    if (held.name() == "Icosphere") return true;
    auto* record = held.getComponent<GroceryCounter>();
    // An object without a GroceryCounter fails here.
    return record && record->totalGrocery == 0;
}

eng::Tween* lidTween(const eng::Ref<eng::GameObject>& lid) { return lid ? lid->getComponent<eng::Tween>() : nullptr; }

}  // namespace

void TriggerBinOpen::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().name() != "Player") return;
    Equip* equip = Equip::instance.get();
    eng::Transform* hold = equip ? equip->CameraTransform.get() : nullptr;
    // The first child of CameraTransform counts as the held item; without one the lid stays as it
    // is.
    eng::Transform* held = hold ? hold->child(0) : nullptr;
    if (!held || !isBinnable(held->gameObject())) return;
    CheckOpen = true;
    SoundManager::soundDustbin();
    if (eng::Tween* tween = lidTween(Bincap)) tween->restart();
}

void TriggerBinOpen::onTriggerExit(eng::Collider& other) {
    if (other.gameObject().name() != "Player" || !CheckOpen) return;
    SoundManager::soundDustbin();
    if (eng::Tween* tween = lidTween(Bincap)) tween->playBackwards();
    CheckOpen = false;
}

}  // namespace game
