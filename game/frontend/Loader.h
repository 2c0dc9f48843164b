#pragma once
// A stepped loading bar: every 0.1 s of game time it adds `stepSize` to its progress (clamped to 1),
// shows it and logs "tat tat". On an object named "load0" it loads "GamePlay 1" asynchronously once
// the progress reaches 0.2; on one named "load1" it switches its object off when full.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Loader : public eng::BehaviourOf<Loader> {
public:
    eng::Ref<eng::Slider> progressBar;
    eng::Ref<eng::Text> progressText;
    float loadingProgress = 0;
    float stepSize = 0.005f;
    eng::Ref<eng::GameObject> spwan;  // unused
    std::vector<std::string> scenes;   // unused
    bool once = false;                 // the load has been started

    void onStart() override;
    // Starts the asynchronous load of "GamePlay 1"; its completion is logged.
    void LoadSceneAsync();

private:
    eng::Routine Step();
};

}  // namespace game
