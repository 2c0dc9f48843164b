/*
 * Writes the persisted cash total, read afresh on each call, into a label.
 */
#include "game/common/CashLabel.h"

#include "engine/text/NumberText.h"
#include "game/common/GlobalValues.h"

namespace game {

void showCash(const eng::Ref<eng::Text>& label) {
    if (label) label->setText(eng::text::moneyText(GlobalValues::TotalCash));
}

}  // namespace game
