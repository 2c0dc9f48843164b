#pragma once
// Starts the analytics client with crash reporting at its object's first frame: runs the dependency
// check and, when it passes, reports uncaught exceptions as fatal. The check's answer touches only
// the log and the analytics client, never a scene object.
#include "engine/core/Behaviour.h"

namespace game {

class FireBaseSetup : public eng::BehaviourOf<FireBaseSetup> {
public:
    void onStart() override;
    void InitializeFirebaseAndStartGame();
};

}  // namespace game
