#pragma once
// The audio object: the audio service with its sources, clips and settings panel (music and sound
// switches with their icons, and a close button). Any scene may build one; the first one created
// survives scene loads and later copies remove themselves, so every scene that needs the service
// (a loading screen, the main menu, a standalone gameplay run) simply builds its own.
//
// Registers "AudioManager", "SettingPanel" and "SettingClose" in the index.
#include "engine/core/GameObject.h"

namespace game {

class SceneIndex;

eng::GameObject& buildAudioObject(SceneIndex& index);

}  // namespace game
