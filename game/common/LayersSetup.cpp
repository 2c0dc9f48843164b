#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"

namespace game::layers {

void configure() {
    eng::setLayerName(Pickable, "Pickable");
    eng::setLayerName(WindowPaper, "WindowPaper");
    eng::setLayerName(Laptop, "Laptop");
    eng::setLayerName(StoreSign, "StoreSign");
    eng::setLayerName(PriceSpot, "PriceSpot");
    eng::setLayerName(Counter, "Counter");
    eng::setLayerName(CounterProduct, "CounterProduct");
    eng::setLayerName(Player, "Player");
    eng::setLayerName(Customer, "Customer");
    eng::setLayerName(PlayerZone, "PlayerZone");
    // The shelf zones react to the player only: a customer walking through one must not fire it.
    for (int other = 0; other < 32; ++other) eng::Physics::setLayerTrigger(PlayerZone, other, other == Player);
}

}  // namespace game::layers
