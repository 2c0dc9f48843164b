#pragma once
// Keeps the slot counts of the three shelf zones in step: every frame each area's counts are copied
// from the zone that owns the area (S1 "ShelEnter": slots 0..6, S2 "ShelEnter1": 7..18,
// S3 "ShelEnter2": 19..22) into the other two lists. A zone whose object is not named as expected
// copies nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/store/PlaceProduct.h"

namespace game {

class SameValues : public eng::BehaviourOf<SameValues> {
public:
    eng::Ref<PlaceProduct> S1;  // area A
    eng::Ref<PlaceProduct> S2;  // area B
    eng::Ref<PlaceProduct> S3;  // area C

    void onUpdate() override;
};

}  // namespace game
