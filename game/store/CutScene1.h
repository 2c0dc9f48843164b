#pragma once
// The delivery cut-scene's scene references: the sequence player's object, the player's HUD canvas
// and camera, the truck and its four wheels. It does nothing by itself; the laptop's purchase starts
// the cut-scene and ends it (GameManager::buypro, GameManager::waitforCutScene).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CutScene1 : public eng::BehaviourOf<CutScene1> {
public:
    // The live cut-scene holder (empty when none exists).
    static inline eng::Ref<CutScene1> instance;

    eng::Ref<eng::GameObject> Timeline;      // carries the truck's SequencePlayer (disabled, time 0)
    eng::Ref<eng::GameObject> playerCanvas;  // the player's on-screen controls and HUD
    eng::Ref<eng::GameObject> MainCamera;    // the player's camera
    eng::Ref<eng::GameObject> Vehicle;       // the truck
    std::vector<eng::Ref<eng::GameObject>> Tyres;  // the four wheels, each with a turning Tween

    // A second holder destroys itself.
    void onCreate() override;
};

}  // namespace game
