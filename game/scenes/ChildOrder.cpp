/*
 * Checks that the next child made will land at the expected index: with two children present, slot
 * 2 passes and slot 3 logs an error.
 */
#include "game/scenes/ChildOrder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void nextChildIs(const eng::Transform& parent, int slot) {
    if (parent.childCount() == slot) return;
    eng::log::error("layout: " + eng::log::quoted(parent.gameObject().name()) + " makes child " +
                    std::to_string(parent.childCount()) + " where its layout names child " + std::to_string(slot));
}

}  // namespace game
