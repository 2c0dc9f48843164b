#pragma once
// "CashDrawer": a checkout table seen from above with the drag-the-money cash drawer. A customer has
// paid for one product with a note; the player files the note into the drawer and drags notes and
// coins onto the change tray until nothing is left to give.
namespace game {

inline constexpr const char* kCashDrawerSceneName = "CashDrawer";
inline constexpr int kCashDrawerBuildIndex = 6;

void buildCashDrawerScene();
// Registers the scene under its name and build index.
void registerCashDrawerScene();

}  // namespace game
