#pragma once
// The game's scenes, registered with the engine under the names the screens load.
namespace game {

// The scene names by their values; the screens load the scene named by the value set on them.
enum class Scenes { LoadingScene1 = 0, LoadingScene2 = 1, LevelSelection = 2, GamePlay = 3, MainMenu = 4 };
const char* sceneName(Scenes scene);

// Configures the engine for the game (layer names) and registers every scene.
void registerScenes();
// The scene the game starts in.
const char* firstScene();

}  // namespace game
