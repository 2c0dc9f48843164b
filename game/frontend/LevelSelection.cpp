/*
 * Wires the screen's buttons once in onStart and marks the stored level choice. After that,
 * presses drive it: a level button runs HighLightCurrentScene, which moves the frame through
 * highlight and sets whether Next can be pressed, while Next and Back load their scenes.
 */
#include "game/frontend/LevelSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/common/CashLabel.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"

namespace game {

void LevelSelection::onStart() {
    const eng::Ref<eng::Object> owner(this);
    auto bind = [&](const eng::Ref<eng::Button>& button, Scenes LevelSelection::*scene) {
        if (!button) return;
        // The member pointer is read at the press, so a scene assigned to `nextScene` after
        // onStart still takes effect.
        button->onClick.addListener([this, scene] { LoadSceneByEnum(this->*scene); }, owner);
        button->onClick.addListener([] { SoundManager::soundclick(); }, owner);
    };
    bind(nextButton, &LevelSelection::nextScene);
    bind(backButton, &LevelSelection::backScene);

    if (content)
        for (eng::Transform* child : content->children())
            if (auto* button = child->gameObject().getComponent<eng::Button>())
                button->onClick.addListener([this] { HighLightCurrentScene(); }, owner);

    showCash(coins);

    // The stored choice may name a button the screen no longer has: then nothing is highlighted.
    const int chosen = GlobalValues::CurrentSceneForLoading;
    // With three buttons the valid choices are 0 to 2; a stored 3 or -1 must not reach child().
    if (currentSelectedLevelParent && chosen >= 0 && chosen < currentSelectedLevelParent->childCount())
        highlight(*currentSelectedLevelParent->child(chosen));
}

void LevelSelection::highlight(eng::Transform& level) {
    currentSelectedLevel = level;
    if (!highLight) return;
    highLight->setParent(&level, false);
    highLight->setLocalPosition({0, 0, 0});
}

void LevelSelection::LoadScene(Scenes scene) { eng::SceneManager::loadScene(sceneName(scene)); }

void LevelSelection::LoadSceneByEnum(Scenes scene) { eng::SceneManager::loadScene(sceneName(scene)); }

void LevelSelection::HighLightCurrentScene() {
    SoundManager::soundclick();
    // The handler gets no argument, so the event system tells which button was pressed; with none
    // selected the old highlight stays.
    eng::GameObject* pressed = eng::EventSystem::current().currentSelected();
    if (!pressed) return;
    highlight(pressed->transform());
    if (nextButton) nextButton->interactable = pressed->name() == "0";
}

}  // namespace game
