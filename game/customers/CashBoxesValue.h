#pragma once
// One slot of the drawer. The slot's first child is its base, which stays; the money pieces it holds
// are the further children (see Slot). The slot stocks itself with three or four pieces of its template at its first
// frame and again whenever only the base is left, and when the pointer is released it thins out what
// is drawn of a crowded slot.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CashBoxesValue : public eng::BehaviourOf<CashBoxesValue> {
public:
    // The slot's children: its base, then the pieces it holds; a piece's child kPieceLook draws it.
    struct Slot {
        static constexpr int kBase = 0;
        static constexpr int kFirstPiece = 1;
        static constexpr int kPieceLook = 0;
    };

    // The piece this slot holds and spawns. It may be kept switched off so that it never acts as a
    // piece itself; its copies are switched on.
    eng::Ref<eng::GameObject> MoneyOfThisBox;
    std::string TagOfThisBox;  // the tag a customer's piece takes when it is filed here
    float BoxValue = 0;        // the slot's denomination in dollars
    int Total = 0;             // not used

    void onStart() override;
    void onUpdate() override;

    // Spawns one copy of the template at `position`, unrotated, as the slot's last child.
    eng::GameObject* spawnPiece(const eng::Vec3& position);
};

}  // namespace game
