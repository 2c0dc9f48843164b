/*
 * Overwrites shelf counts between three zones with three copyArea calls per update, each with one
 * source zone and its own slot range. The ranges do not overlap, so no call undoes another and
 * their order does not matter.
 */
#include "game/store/SameValues.h"

#include "engine/core/ExecutionOrder.h"
#include "game/common/ExecutionOrderSetup.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<SameValues>(order::SameValues), true);

// Copies the counts of slots [first, last] from the owning zone into the other two lists.
void copyArea(const eng::Ref<PlaceProduct>& owner, const char* ownerName, const eng::Ref<PlaceProduct>& other1,
              const eng::Ref<PlaceProduct>& other2, int first, int last) {
    PlaceProduct* from = owner.get();
    if (!from || from->gameObject().name() != ownerName) return;
    for (PlaceProduct* to : {other1.get(), other2.get()}) {
        if (!to) continue;
        // Slots past the end of either list are skipped, so zones with shorter lists are accepted.
        for (int i = first; i <= last; ++i)
            if (i < int(from->shelfproducts.size()) && i < int(to->shelfproducts.size()))
                to->shelfproducts[i].Counter = from->shelfproducts[i].Counter;
    }
}

}  // namespace

void SameValues::onUpdate() {
    copyArea(S1, "ShelEnter", S2, S3, 0, 6);
    copyArea(S2, "ShelEnter1", S1, S3, 7, 18);
    copyArea(S3, "ShelEnter2", S1, S2, 19, 22);
}

}  // namespace game
