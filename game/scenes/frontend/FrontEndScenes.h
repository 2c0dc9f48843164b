#pragma once
// The screens around the store: the two loading scenes, the main menu and level selection.
namespace game {
// Registers them under their names and build indices (the values of Scenes).
void registerFrontEndScenes();
}  // namespace game
