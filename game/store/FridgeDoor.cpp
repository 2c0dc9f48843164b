/*
 * Finds the door through GameManager on each call and applies the restart or the backward play to
 * every Tween on it, not just the first.
 */
#include "game/store/FridgeDoor.h"

#include "engine/anim/Tween.h"
#include "game/store/GameManager.h"

namespace game {

namespace {

template <class F>
void withDoorTweens(F&& f) {
    GameManager* laptop = GameManager::instance.get();
    if (!laptop || !laptop->FridgeDoor) return;
    for (auto* tween : laptop->FridgeDoor->getComponents<eng::Tween>()) f(*tween);
}

}  // namespace

void FridgeDoor::Open() {
    withDoorTweens([](eng::Tween& t) { t.restart(); });
}

void FridgeDoor::Close() {
    withDoorTweens([](eng::Tween& t) { t.playBackwards(); });
}

}  // namespace game
