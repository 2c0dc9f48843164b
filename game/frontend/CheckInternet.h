#pragma once
// The no-internet notice: shown while the device reports no connection, checked at start and then
// every `checkInterval` seconds of game time (so not during a pause).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class CheckInternet : public eng::BehaviourOf<CheckInternet> {
public:
    eng::Ref<eng::GameObject> checkNet;
    float checkInterval = 1.0f;

    void onStart() override;

private:
    eng::Routine CheckLoop();
};

}  // namespace game
