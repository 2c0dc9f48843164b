/*
 * Only an entering customer overwrites the reference; leaving does not clear it.
 */
#include "game/customers/CurrentCustomer.h"

#include "engine/physics/Collider.h"

namespace game {

void CurrentCustomer::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("Customer")) lastCustomers = other.gameObject();
}

}  // namespace game
