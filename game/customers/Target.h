#pragma once
// A drop counter: each Commence lowers `drop`, and once it has run out the counter removes its own
// object. Scenes may bind it; nothing in the game calls it.
#include "engine/core/Behaviour.h"

namespace game {

class Target : public eng::BehaviourOf<Target> {
public:
    float drop = 2;

    // Lowers `drop` by `amount`; at 0 or below, runs Go.
    void Commence(float amount);
    // Destroys the counter's object (at the end of the frame).
    void Go();
};

}  // namespace game
