#pragma once
// The dustbin's inner trigger volume. It accepts what falls in on the pickable layer (6): garbage
// bags, newspapers taken off the windows and crates. It moves the tutorial on (garbage binned: 3 to
// 4; first newspaper: 5 to 6), counts newspapers and crates in persisted values, awards level points
// after the tutorial, destroys binned bags and newspapers 2 s later, parks binned crates hidden at the
// delivery drop points, shows its hints and the window reminder, and shows an interstitial after each
// binned bag.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {
class Collider;
}

namespace game {

class Garbagebin : public eng::BehaviourOf<Garbagebin> {
public:
    int garbageCounter = 0;                 // objects accepted since this bin was created
    eng::Ref<eng::GameObject> Text;         // not used
    eng::Ref<eng::GameObject> tempcrate;    // the crate that entered last

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

    // 2 s after a crate entered (delayed call): hides `tempcrate` and parks it at its drop point.
    void CrateSetFalse();

    // Binned bag or newspaper: off layer 6 at once, destroyed 2 s later.
    eng::Routine garbageDestroy(eng::Ref<eng::Transform> Gar);

    // ---- timed hints and the advert notice, started on this object
    eng::Routine OpenStore();
    eng::Routine OrderRacks();
    eng::Routine SetPricenow();
    eng::Routine AllNewsPaper();
    eng::Routine Adswait();

    // Game seconds gathered towards the next window reminder (for tests).
    float reminderTimer() const { return timer; }

private:
    float timer = 0;
    float interval = 15;
};

}  // namespace game
