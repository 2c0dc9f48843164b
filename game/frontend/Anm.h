#pragma once
// A behaviour without behaviour of its own, kept so scenes can carry it.
#include "engine/core/Behaviour.h"

namespace game {

class Anm : public eng::BehaviourOf<Anm> {};

}  // namespace game
