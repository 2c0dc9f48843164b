/*
 * Binds the pause menu's buttons to handlers that freeze and release the game. PauseFun and
 * ResumeFun apply opposite settings to the camera look, the panel and the time scale. RestartFun
 * and HomeFun share leave and differ only in the scene they name.
 */
#include "game/store/Pausebtn.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/packages/Packages.h"
#include "game/common/FirstInstance.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/store/Equip.h"
#include "game/store/Tutorial.h"

namespace game {

void Pausebtn::onCreate() { keepFirstInstance(instance, *this); }

void Pausebtn::onStart() {
    const eng::Ref<eng::Object> owner(this);
    auto wire = [&](const eng::Ref<eng::Button>& button, void (Pausebtn::*handler)()) {
        if (!button) return;
        button->onClick.addListener([this, handler] { (this->*handler)(); }, owner);
        button->onClick.addListener([] { SoundManager::soundclick(); }, owner);
    };
    wire(Pausebtns, &Pausebtn::PauseFun);
    wire(Resume, &Pausebtn::ResumeFun);
    wire(Restart, &Pausebtn::RestartFun);
    wire(Home, &Pausebtn::HomeFun);
}

void Pausebtn::setLook(bool on) {
    // Without an Equip, its player object or a look component this does nothing, and the caller
    // goes on with the panel and time scale.
    Equip* equip = Equip::instance.get();
    if (!equip || !equip->SetPosPlayer) return;
    if (auto* look = equip->SetPosPlayer->getComponent<eng::FirstPersonLook>()) look->setEnabled(on);
}

void Pausebtn::PauseFun() {
    setLook(false);
    if (PausePanel) PausePanel->setActive(true);
    eng::Time::setTimeScale(0);
    startRoutine(Adswait());
}

void Pausebtn::ResumeFun() {
    setLook(true);
    if (PausePanel) PausePanel->setActive(false);
    eng::Time::setTimeScale(1);
}

void Pausebtn::leave(const char* scene) {
    if (PausePanel) PausePanel->setActive(false);
    // Both values are global and not part of this object, so they are reset before the next scene
    // is requested.
    eng::Time::setTimeScale(1);
    GlobalValues::CustomerCount = 0;
    eng::SceneManager::loadScene(scene);
}

void Pausebtn::RestartFun() { leave("LoadingScene2"); }

void Pausebtn::HomeFun() { leave("LoadingScene1"); }

eng::Routine Pausebtn::Adswait() {
    co_await Tutorial::AdNotice();
    // The flag is tested after the wait: if two pauses overlap, the first run to get here sets it
    // and the second ends without an advert.
    if (sesion) co_return;
    sesion = true;
    eng::ads().showInterstitial();
}

}  // namespace game
