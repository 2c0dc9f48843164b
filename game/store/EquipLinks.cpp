/*
 * Looks up scene objects for Equip through the GameManager and Pausebtn singletons, testing first
 * the singleton and then its reference on each call, so callers have just one nullptr to check.
 */
#include "game/store/EquipParts.h"
#include "game/store/GameManager.h"
#include "game/store/Pausebtn.h"

namespace game::equipparts {

eng::Transform* groceryParent() {
    GameManager* manager = GameManager::instance.get();
    return manager && manager->Grocery ? &manager->Grocery->transform() : nullptr;
}

eng::GameObject* laptopScreen() {
    GameManager* manager = GameManager::instance.get();
    return manager ? manager->Manager.get() : nullptr;
}

eng::GameObject* pauseButton() {
    Pausebtn* pause = Pausebtn::instance.get();
    return pause && pause->Pausebtns ? &pause->Pausebtns->gameObject() : nullptr;
}

}  // namespace game::equipparts
