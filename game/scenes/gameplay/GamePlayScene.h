#pragma once
// The store scene, built from its areas in a fixed order, then wired.
namespace game {

class SceneIndex;

void buildGamePlayScene();

// Areas of the store scene. Each build step makes its objects and registers in the index those that
// other areas reach; each wire step then sets the references between areas.
namespace gameplay {
void buildSite(SceneIndex& index);           // ground, store shell, road, delivery bay, points
void buildAudio(SceneIndex& index);          // the audio object and its settings panel
void buildHud(SceneIndex& index);            // canvases and the tutorial hub
void buildPlayer(SceneIndex& index);         // the player rig
void buildActionButtons(SceneIndex& index);  // the view-ray action buttons and the stock panel
void buildGate(SceneIndex& index);           // the store gate
void buildGarbage(SceneIndex& index);        // garbage bag, papered windows, dustbin and lid
void buildCounter(SceneIndex& index);        // store sign, checkout counter and its station
void buildLevelHud(SceneIndex& index);       // level slider, labels and panels
void buildLaptop(SceneIndex& index);         // the laptop, its screens and the rack objects
void buildProducts(SceneIndex& index);       // crates, shelf zones, display objects and tags
void buildDelivery(SceneIndex& index);       // truck, wheels, cut-scene cameras and sequence
void buildPricePanel(SceneIndex& index);     // the price panel
void buildPauseMenu(SceneIndex& index);      // the pause button, overlay and menu
void buildCustomers(SceneIndex& index);      // spawner, walk targets, queue, payment panel and screens

void wireHud(SceneIndex& index);
void wirePlayer(SceneIndex& index);
void wireStoreFloor(SceneIndex& index);
void wireLaptop(SceneIndex& index);
void wireProducts(SceneIndex& index);
void wirePause(SceneIndex& index);
void wireCustomers(SceneIndex& index);
}  // namespace gameplay

}  // namespace game
