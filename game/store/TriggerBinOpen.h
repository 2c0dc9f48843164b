#pragma once
// The bin lid's approach volume: lifts the lid when the player comes near holding something binnable
// (a garbage bag, a loose newspaper named "Icosphere", or an empty crate) and lowers it when the
// player walks away.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
}

namespace game {

class TriggerBinOpen : public eng::BehaviourOf<TriggerBinOpen> {
public:
    eng::Ref<eng::GameObject> Bincap;  // the lid, with its lifting tween

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    bool lidOpen() const { return CheckOpen; }

private:
    bool CheckOpen = false;  // lifted for the player and not lowered since
};

}  // namespace game
