/*
 * Fills the bar through a chain of short coroutines: each Step waits, advances the progress and
 * starts the next one until the progress reaches 1.
 */
#include "game/frontend/Loader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/NumberText.h"

namespace game {

void Loader::onStart() { startRoutine(Step()); }

void Loader::LoadSceneAsync() {
    eng::SceneManager::loadSceneAsync("GamePlay 1").onCompleted([] { eng::log::info("Scene loaded successfully."); });
}

eng::Routine Loader::Step() {
    co_await eng::WaitSeconds{0.1f};
    loadingProgress = std::clamp(loadingProgress + stepSize, 0.0f, 1.0f);
    eng::log::info("tat tat");
    if (progressBar) progressBar->setValue(loadingProgress);
    if (progressText) progressText->setText(eng::text::fixed0(loadingProgress * 100) + "%");
    // Later steps pass the 0.2 test too, so `once` keeps the load to a single start. At the
    // default step of 0.005 that is about step 40, some 4 s in.
    if (loadingProgress >= 0.2f && gameObject().name() == "load0" && !once) {
        once = true;
        LoadSceneAsync();
    }
    if (loadingProgress < 1) {
        startRoutine(Step());
    } else if (gameObject().name() == "load1") {
        gameObject().setActive(false);
    }
}

}  // namespace game
