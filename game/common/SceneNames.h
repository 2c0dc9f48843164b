#pragma once
// The names of the game's scenes: the screens load the scene named by the value set on them.
namespace game {

enum class Scenes { LoadingScene1 = 0, LoadingScene2 = 1, LevelSelection = 2, GamePlay = 3, MainMenu = 4 };
const char* sceneName(Scenes scene);

}  // namespace game
