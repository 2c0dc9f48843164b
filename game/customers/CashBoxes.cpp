/*
 * Recounts by tag in every frame instead of tracking changes, so code that files, spawns or
 * removes pieces need not notify it.
 */
#include "game/customers/CashBoxes.h"

#include "engine/core/Engine.h"
#include "engine/text/NumberText.h"

namespace game {

void CashBoxes::onUpdate() {
    HowMuchInscene = int(eng::findAllWithTag(MoneyInBoxTag).size());
    if (TotalMoneyInBox) TotalMoneyInBox->setText(eng::text::intText(HowMuchInscene));
    if (ValueIndex) ValueIndex->setActive(HowMuchInscene == 0);
}

}  // namespace game
