#pragma once
// The screens around the store: the two loading scenes, the main menu and level selection.
namespace game {
void buildLoadingScene1();
void buildLoadingScene2();
void buildMainMenuScene();
void buildLevelSelectionScene();
// Registers them under their names and build indices (the values of Scenes).
void registerFrontEndScenes();
}  // namespace game
