#pragma once
// A behaviour without behaviour of its own, kept so scenes can carry it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class eee : public eng::BehaviourOf<eee> {
public:
    eng::Ref<eng::GameObject> spwan;  // unused
    void ss() {}
};

}  // namespace game
