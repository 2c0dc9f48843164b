#pragma once
// The drawer's ten piece templates, one per denomination, largest first. A plain record: the drawer
// holds it for the scene, and no code reads it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

struct Money {
    eng::Ref<eng::GameObject> _50Usd;
    eng::Ref<eng::GameObject> _20Usd;
    eng::Ref<eng::GameObject> _10Usd;
    eng::Ref<eng::GameObject> _5Usd;
    eng::Ref<eng::GameObject> _1Usd;
    eng::Ref<eng::GameObject> _50c;
    eng::Ref<eng::GameObject> _25c;
    eng::Ref<eng::GameObject> _10c;
    eng::Ref<eng::GameObject> _5c;
    eng::Ref<eng::GameObject> _1c;
};

}  // namespace game
