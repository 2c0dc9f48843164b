#pragma once
// A laptop singleton for small fixtures: switched off (no start, no frame steps), registered as the
// instance, with the catalogue's crate prices, which shelf stocking and price setting read.
#include "engine/core/Engine.h"
#include "game/scenes/data/Products.h"
#include "game/store/GameManager.h"

namespace storetest {

inline game::GameManager& laptopStandIn() {
    eng::GameObject& managerObject = eng::createObject("Manager");
    managerObject.setActive(false);
    auto& manager = managerObject.addComponent<game::GameManager>();
    game::GameManager::instance = &manager;
    manager.inventory.resize(game::data::kProductCount);
    for (int i = 0; i < game::data::kProductCount; ++i)
        manager.inventory[i].unitPrice = game::data::kProducts[i].unitPrice;
    return manager;
}

}  // namespace storetest
