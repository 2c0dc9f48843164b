/*
 * Builds the store scene through one local index: build steps register objects by name, and wire
 * steps then look them up to connect them.
 */
#include "game/scenes/gameplay/GamePlayScene.h"

#include "game/scenes/SceneIndex.h"

namespace game {

void buildGamePlayScene() {
    using namespace gameplay;
    SceneIndex index;
    buildSite(index);
    buildAudio(index);
    buildHud(index);
    buildPlayer(index);
    buildActionButtons(index);
    buildGate(index);
    buildGarbage(index);
    buildCounter(index);
    buildLevelHud(index);
    buildLaptop(index);
    buildProducts(index);
    buildDelivery(index);
    buildPricePanel(index);
    buildPauseMenu(index);
    // Needs a host canvas already in the index; if none is found, the payment panel and dollar
    // animation are skipped.
    buildCustomers(index);

    wireHud(index);
    wirePlayer(index);
    wireStoreFloor(index);
    wireLaptop(index);
    wireProducts(index);
    wirePause(index);
    wireCustomers(index);
}

}  // namespace game
