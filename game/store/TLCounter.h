#pragma once
// The checkout-counter station's scene references (one per gameplay scene). It registers itself as
// `instance` and does nothing else; the Counter and Leave handlers of Equip use its objects, the laptop
// turns `Player` after purchases, and the tutorial skip moves it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class TLCounter : public eng::BehaviourOf<TLCounter> {
public:
    static inline eng::Ref<TLCounter> instance;

    eng::Ref<eng::GameObject> Timeline2;      // carries the counter cut-scene sequence player
    eng::Ref<eng::GameObject> playerCanvas;   // the player's HUD canvas
    eng::Ref<eng::GameObject> counterCamera;  // the camera of the counter view
    eng::Ref<eng::GameObject> mainCamera;     // the player's first-person camera
    eng::Ref<eng::GameObject> cameraCopy;     // on only for the 2 s before the counter pose
    eng::Ref<eng::GameObject> Player;         // the player object moved to the counter pose
    eng::Ref<eng::GameObject> CameraBrain;    // camera-control object, on while at the station

    void onCreate() override;
};

}  // namespace game
