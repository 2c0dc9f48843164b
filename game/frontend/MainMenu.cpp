/*
 * Connects the menu's buttons to small handlers that show or hide a panel, open a page or load a
 * scene. onStart first borrows the settings panel and its close button from the sound manager,
 * then binds the buttons, each with a click sound as a second listener. onFreed undoes the binding
 * on the borrowed button.
 */
#include "game/frontend/MainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/common/CashLabel.h"
#include "game/common/FirstInstance.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/frontend/FrontEndLinks.h"

namespace game {

void MainMenu::onCreate() { keepFirstInstance(instance, *this); }

void MainMenu::onStart() {
    // Must run before the binding below, which needs `settingButtonClose`. With no sound manager,
    // both settings fields keep what they held.
    if (SoundManager* audio = SoundManager::instance.get()) {
        if (audio->musicAudioSource) audio->musicAudioSource->setVolume(1);
        settingPanel = audio->SettingPanel;
        settingButtonClose = audio->SettingClose ? audio->SettingClose->getComponent<eng::Button>() : nullptr;
    }
    showCash(coins);

    const eng::Ref<eng::Object> owner(this);
    // Adds the action and the click sound and returns both listener ids, so that they can be
    // removed later. A missing button gives {0, 0}, which the caller reads as nothing bound.
    auto bind = [&](const eng::Ref<eng::Button>& button, auto handler) {
        if (!button) return std::pair<eng::ClickEvent::ListenerId, eng::ClickEvent::ListenerId>{0, 0};
        auto first = button->onClick.addListener([this, handler] { handler(*this); }, owner);
        auto second = button->onClick.addListener([] { SoundManager::soundclick(); }, owner);
        return std::pair{first, second};
    };
    bind(nextButton, [](MainMenu& m) { m.LoadSceneByEnum(m.nextScene); });
    bind(YesQuit, [](MainMenu&) { eng::app().quit(); });
    bind(quitPanelOpen, [](MainMenu& m) { m.QuitOpen(); });
    bind(NoQuit, [](MainMenu& m) { m.QuitClose(); });
    bind(settingButtonOpen, [](MainMenu& m) { m.OpenSetting(); });
    bind(rateBtn, [](MainMenu& m) { m.OpenRate(); });
    // Only this pair of ids is kept, because this button belongs to an object that survives the
    // menu. A zero first id skips the storing.
    if (auto [first, second] = bind(settingButtonClose, [](MainMenu& m) { m.SaveSetting(); }); first)
        closeListeners_ = {first, second};
    bind(privacyBtn, [](MainMenu& m) { m.PrivacyOpen(); });
    bind(privacylink, [](MainMenu& m) { m.PrivacyLink(); });
    bind(closePrivacy, [](MainMenu& m) { m.PrivacyClose(); });
}

// Removes both listeners, action and sound; leaving them would keep a handler that points at a
// destroyed menu and add another click sound per visit.
void MainMenu::onFreed() {
    // The close button outlives the menu: leave nothing of this menu on it.
    if (settingButtonClose)
        for (auto id : closeListeners_) settingButtonClose->onClick.removeListener(id);
    closeListeners_.clear();
}

void MainMenu::LoadSceneByEnum(Scenes scene) { eng::SceneManager::loadScene(sceneName(scene)); }

void MainMenu::QuitOpen() {
    if (quitPanel) quitPanel->setActive(true);
}
void MainMenu::QuitClose() {
    if (quitPanel) quitPanel->setActive(false);
}
void MainMenu::OpenSetting() {
    if (settingPanel) settingPanel->setActive(true);
}
// Only hides the panel; no setting is stored here.
void MainMenu::SaveSetting() {
    if (settingPanel) settingPanel->setActive(false);
}
void MainMenu::OpenRate() { openStorePage(); }
void MainMenu::PrivacyOpen() {
    if (privacyPanel1) privacyPanel1->setActive(true);
}
void MainMenu::PrivacyLink() { openPrivacyPage(); }
void MainMenu::PrivacyClose() {
    if (privacyPanel1) privacyPanel1->setActive(false);
}
// Stores the same flag as the loading screen's accept button, so that screen no longer shows its
// privacy panel; nothing else is switched here.
void MainMenu::AcceptPolicy() { GlobalValues::preformOnce = 1; }
void MainMenu::OpenShop() {
    if (shopPanel) shopPanel->setActive(true);
}
void MainMenu::StoreOpen() {
    if (cashPanel) cashPanel->setActive(true);
}
void MainMenu::StoreClose() {
    if (cashPanel) cashPanel->setActive(false);
}
// Swaps the two views; nothing in this class switches `main` back on.
void MainMenu::SpinOn() {
    if (spin) spin->setActive(true);
    if (main) main->setActive(false);
}

}  // namespace game
