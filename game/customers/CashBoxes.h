#pragma once
// A count display of the drawer: every frame it counts the active objects carrying one tag (the
// pieces of one denomination), shows the count, and shows `ValueIndex` only while none is left.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class CashBoxes : public eng::BehaviourOf<CashBoxes> {
public:
    std::string MoneyInBoxTag;             // the tag whose objects are counted
    eng::Ref<eng::Text> TotalMoneyInBox;   // shows the count
    eng::Ref<eng::GameObject> ValueIndex;  // shown only while the count is 0
    int HowMuchInscene = 0;                // the count of the last frame

    void onUpdate() override;
};

}  // namespace game
