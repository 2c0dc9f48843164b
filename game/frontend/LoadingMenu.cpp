/*
 * Moves the player from the loading screen to the next scene through two coroutines. onStart
 * either shows the privacy panel, leaving AcceptPolicy to start SimulateLoading, or starts it at
 * once. That loop feeds UpdateLoadingBar, which starts waitOver near the end of the bar, and
 * waitOver loads the scene.
 */
#include "game/frontend/LoadingMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/text/NumberText.h"
#include "game/common/GlobalValues.h"
#include "game/frontend/FrontEndLinks.h"

namespace game {

namespace {

bool inLoadingScene2() { return eng::SceneManager::activeSceneName() == "LoadingScene2"; }

}  // namespace

void LoadingMenu::onStart() {
    const eng::Ref<eng::Object> owner(this);
    if (linkbtn2) linkbtn2->onClick.addListener([this] { PrivacyLink(); }, owner);
    if (acceptPrivacyBtn) acceptPrivacyBtn->onClick.addListener([this] { AcceptPolicy(); }, owner);
    if (rejectPrivacyBtn) rejectPrivacyBtn->onClick.addListener([this] { RejectPolicy(); }, owner);

    if (progressBar) progressBar->setValue(0);

    if (privcyPanel && GlobalValues::preformOnce == 0 && !inLoadingScene2()) {
        privcyPanel->setActive(true);  // the accept button starts the bar
    } else {
        if (inLoadingScene2()) {
            // Cleared before the routine starts, since its waits would otherwise hold the bar on
            // flags left set.
            GlobalValues::IsconsentDOne = false;
            GlobalValues::IsOpenAdAvailable = false;
        }
        startRoutine(SimulateLoading());
    }

    // Covers a policy already accepted with consent still at 0; on a first run AcceptPolicy
    // switches the object on instead.
    if (gdrp && GlobalValues::GDRP_Accept == 0 && GlobalValues::preformOnce == 1) gdrp->setActive(true);
    if (GlobalValues::GDRP_Accept == 1 && !inLoadingScene2() && adConfigObject) adConfigObject->setActive(true);
}

// `adWaitSince_` is the time the flag was first seen set, or -1 when nothing is pending. First
// seen at 40 s, the flag holds loading until 55 s. Finding it clear resets the clock, so a later
// attempt gets the full limit.
bool LoadingMenu::adAttemptPending() {
    if (!GlobalValues::IsOpenAdAvailable) {
        adWaitSince_ = -1;
        return false;
    }
    const double now = eng::Time::realtimeSinceStartup();
    if (adWaitSince_ < 0) adWaitSince_ = now;
    if (now - adWaitSince_ < kAdWaitLimit) return true;
    eng::log::warning("The app-open advert attempt did not end in time; loading goes on");
    GlobalValues::IsOpenAdAvailable = false;
    adWaitSince_ = -1;
    return false;
}

eng::Routine LoadingMenu::SimulateLoading() {
    // AcceptPolicy stores preformOnce before starting this routine, so that path takes the short
    // delay. The other branch passes at once when there is no panel.
    if (GlobalValues::preformOnce != 0 || gameObject().name() == "load0")
        co_await eng::WaitSeconds{0.2f};
    else
        co_await eng::WaitUntil{[this] { return !privcyPanel || !privcyPanel->activeSelf(); }};

    float progress = 0;
    while (true) {
        // Consent comes first, so time spent on it before the first advert check does not count
        // against the advert limit.
        co_await eng::WaitUntil{[] { return !GlobalValues::IsconsentDOne; }};
        co_await eng::WaitUntil{[this] { return !adAttemptPending(); }};
        progress += eng::Time::deltaTime() * speed;
        UpdateLoadingBar(progress);
        co_await eng::NextFrame{};
        if (progress >= 1) break;
    }
}

void LoadingMenu::UpdateLoadingBar(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (!progressBar) return;
    progressBar->setValue(progress);
    if (progressText) progressText->setText(eng::text::fixed0(progressBar->value() * 100) + "%");
    // Several frames can fall between 0.99 and 1; OnceDo1 lets only the first start the switch.
    // The switch hangs on the bar's value, so it needs a `progressBar`.
    if (progressBar->value() >= 0.99f && !OnceDo1) {
        OnceDo1 = true;
        startRoutine(waitOver());
    }
}

eng::Routine LoadingMenu::waitOver() {
    co_await eng::WaitUntil{[] { return !GlobalValues::IsconsentDOne; }};
    co_await eng::WaitUntil{[this] { return !adAttemptPending(); }};
    eng::SceneManager::loadSceneAsync(sceneName(nextScene));
}

void LoadingMenu::AcceptPolicy() {
    oncehere = true;
    if (gdrp) gdrp->setActive(true);
    if (privcyPanel) privcyPanel->setActive(false);
    GlobalValues::preformOnce = 1;
    if (progressBar) progressBar->gameObject().setActive(true);
    startRoutine(SimulateLoading());
}

void LoadingMenu::RejectPolicy() { eng::app().quit(); }

void LoadingMenu::PrivacyLink() { openPrivacyPage(); }

}  // namespace game
