#pragma once
// A behaviour without behaviour of its own, kept so scenes can carry it.
#include "engine/core/Behaviour.h"

namespace game {

class mask : public eng::BehaviourOf<mask> {};

}  // namespace game
