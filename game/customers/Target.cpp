/*
 * Counts `drop` down: from the default 2, a second Commence(1) destroys the object.
 */
#include "game/customers/Target.h"

#include "engine/core/Engine.h"

namespace game {

void Target::Commence(float amount) {
    drop -= amount;
    if (drop <= 0) Go();
}

void Target::Go() { eng::destroy(gameObject()); }

}  // namespace game
