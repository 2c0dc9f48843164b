#pragma once
// The store gate: a trigger volume in front of the closed store. Walking in offers the store for
// sale; paying opens the gate and starts the garbage task. Once the store is bought, every later walk
// in opens the gate again. Only an object named "Player" counts.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider;
}

namespace game {

class triggeropengate : public eng::BehaviourOf<triggeropengate> {
public:
    static constexpr float kStorePrice = 2000;

    eng::Ref<eng::GameObject> Rightgate;  // the gate leaf with its opening tween (disabled until used)
    bool SoundCheck = true;               // the door sound has not played for this gate object yet

    void onTriggerEnter(eng::Collider& other) override;

    // Buys the store or, once bought, opens the gate. Bound by the scene to the buy button.
    void BuyStore();
    // The garbage hint (4 s on the task line); the caller shows the panel.
    eng::Routine Clean();

private:
    void openGate();
    void showGarbageTask();
};

}  // namespace game
