/*
 * Gives the engine a readable name for each layer listed here; registerScenes calls it before it
 * registers the scenes, so the names exist before one is built.
 */
#include "engine/core/Engine.h"
#include "game/scenes/Layers.h"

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
}

}  // namespace game::layers
