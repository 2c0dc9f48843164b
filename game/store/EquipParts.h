#pragma once
// What the source files of Equip (targeting, hands, counter and sign) share besides the store floor's
// switches. Not for other classes.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/Switches.h"

namespace game::equipparts {

using namespace game::switches;

inline bool isFridgeArea(const eng::GameObject& object) {
    return object.compareTag("Rackenter") && object.name() == "racksEnter3";
}

// Objects of the laptop and the pause menu that Equip reaches through their singletons; nullptr when
// the singleton or the object is missing.
eng::Transform* groceryParent();  // the parent of the crate objects
eng::GameObject* laptopScreen();  // the laptop screen
eng::GameObject* pauseButton();   // the HUD pause button

}  // namespace game::equipparts
