#pragma once
// The loading screen of "LoadingScene1" and "LoadingScene2".
//
// On the first run it holds the game behind the privacy-policy panel: accept stores "preformOnce"
// and switches the consent object on, reject quits. Then it fills its bar at `speed` per second of
// game time, but only in frames in which neither start-up flag (GlobalValues::IsconsentDOne,
// GlobalValues::IsOpenAdAvailable) is set; at 0.99 it loads `nextScene` asynchronously as soon as
// both flags are clear. On runs after consent was handled it switches `adConfigObject` on instead of
// the consent object; "LoadingScene2" skips the gate and clears both flags itself.
//
// An advert attempt that never ends (an advertising package that never answers its start) would hold
// the bar for good, so the screen stops waiting on IsOpenAdAvailable after kAdWaitLimit seconds of
// real time and clears it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"

namespace game {

class LoadingMenu : public eng::BehaviourOf<LoadingMenu> {
public:
    using Scenes = game::Scenes;

    eng::Ref<eng::Slider> progressBar;
    eng::Ref<eng::Text> progressText;
    float stepSize = 0.005f;  // unused
    eng::Ref<eng::GameObject> privcyPanel;
    eng::Ref<eng::Button> acceptPrivacyBtn;
    eng::Ref<eng::Button> rejectPrivacyBtn;
    eng::Ref<eng::Button> linkbtn2;
    eng::Ref<eng::GameObject> gdrp;            // the consent object
    eng::Ref<eng::GameObject> adConfigObject;  // analytics and remote switch, on later runs
    bool nothere = false;
    bool OnceDo1 = false;  // the scene switch has been started
    bool OnceDo = false;
    Scenes nextScene = Scenes::LoadingScene1;
    float loadingProgress = 0;
    std::vector<std::string> scenes;
    bool oncehere = false;
    bool once = false;
    float speed = 0;  // bar fill per second of game time

    // Real seconds the screen waits on a pending app-open attempt before it gives up on it.
    static constexpr double kAdWaitLimit = 15.0;

    void onStart() override;

    eng::Routine SimulateLoading();
    void UpdateLoadingBar(float progress);
    eng::Routine waitOver();

    void AcceptPolicy();
    void RejectPolicy();
    void PrivacyLink();

private:
    // Whether IsOpenAdAvailable is (still) to be waited on; clears it once the limit has passed.
    bool adAttemptPending();
    double adWaitSince_ = -1;
};

}  // namespace game
