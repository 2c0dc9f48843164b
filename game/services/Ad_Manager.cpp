#include "game/services/Ad_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"

namespace game {

void Ad_Manager::onCreate() {
    eng::log::info("ads mang on");
    attempting_ = true;
    eng::ads().start([self = eng::Ref<Ad_Manager>(this)] {
        if (self) self->OnInitializationComplete();
    });
}

void Ad_Manager::OnInitializationComplete() {
    eng::log::info("ads mang part 1");
    if (!isActiveAndEnabled()) {
        endAttempt();  // switched off meanwhile: no pass can run
        return;
    }
    GlobalValues::IsOpenAdAvailable = true;
    startRoutine(myAds());
}

eng::Routine Ad_Manager::myAds() {
    if (eng::ads().canShowAds()) {
        eng::log::info("ads mang part 2");
        if (eng::ads().isAppOpenAvailable()) {
            eng::log::info("ads mang part 3");
            eng::ads().showAppOpen();
            endAttempt();
            co_return;
        }
        co_await eng::WaitSeconds{0.1f};
        ++counter;
        if (counter <= 80) startRoutine(myAds());
        else endAttempt();
    } else {
        ++counter;
        if (counter <= 40) startRoutine(myAds());
        else endAttempt();
    }
}

void Ad_Manager::endAttempt() {
    attempting_ = false;
    GlobalValues::IsOpenAdAvailable = false;
}

// From the start request to the end of the attempt, a manager switched off or destroyed runs no
// further pass, which would leave the loading screen waiting for good.
void Ad_Manager::onDisable() {
    if (attempting_) endAttempt();
}

void Ad_Manager::onFreed() {
    if (attempting_) endAttempt();
}

}  // namespace game
