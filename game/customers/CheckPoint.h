#pragma once
// A queue spot's trigger volume. The spot is the volume's parent object: customers walk to its
// position. The spots are chained by `nextPoint` towards the counter spot, which has none.
//
// While a customer stays in the volume it is the spot's `playerExist`; when the next spot is free the
// customer's current queue target (its Target[4]) moves on to that spot. At the counter spot the first
// customer ever to stand there also gets its products put down 3 s later through "POC".
//
// A queuing customer sent on holds the next spot (as that spot's `playerExist`) while it walks there,
// until the next spot's own volume sees a customer enter or leave; otherwise a customer reaching this
// spot in the meantime would be sent on to the same spot, and two would end up at the counter.
//
// Delayed call by name on this object: "POC".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider;
}

namespace game {

class CheckPoint : public eng::BehaviourOf<CheckPoint> {
public:
    // A queue spot's children: this volume, then the floor mark.
    struct Spot {
        enum Child { Volume, Mark };
    };

    eng::Ref<CheckPoint> nextPoint;        // the next spot toward the counter; none at the counter spot
    eng::Ref<eng::GameObject> playerExist;  // the customer standing in this spot
    bool Once = true;                       // the counter spot has not scheduled its placement call yet

    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    // Puts down the products of the customer in `playerExist` (nothing without one).
    void POC();

    // True while the spot is held for `customer`, sent on here by the spot behind, and its own volume
    // has not seen it (or anyone) yet.
    bool awaits(const eng::GameObject& customer) const { return awaited_ && playerExist.get() == &customer; }

private:
    bool awaited_ = false;  // `playerExist` was set by the spot behind, not by this volume
};

}  // namespace game
