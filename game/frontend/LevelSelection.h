#pragma once
// The level-selection screen: the cash, level buttons under `content` with a highlight frame on the
// chosen one, Next (usable only while the chosen button is named "0") and Back.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"

namespace game {

class LevelSelection : public eng::BehaviourOf<LevelSelection> {
public:
    using Scenes = game::Scenes;

    eng::Ref<eng::Text> coins;
    eng::Ref<eng::Transform> highLight;  // reparented onto the chosen level button
    eng::Ref<eng::Transform> content;    // the level buttons are its children
    int index = 0, countforLevel = 0;     // unused
    eng::Ref<eng::Transform> currentSelectedLevel;
    eng::Ref<eng::Transform> currentSelectedLevelParent;
    Scenes nextScene = Scenes::GamePlay;
    eng::Ref<eng::Button> nextButton;
    Scenes backScene = Scenes::MainMenu;
    eng::Ref<eng::Button> backButton;

    void onStart() override;

    void LoadScene(Scenes scene);
    void LoadSceneByEnum(Scenes scene);
    // Handler of every level button: moves the highlight onto the button just pressed.
    void HighLightCurrentScene();

private:
    void highlight(eng::Transform& level);
};

}  // namespace game
