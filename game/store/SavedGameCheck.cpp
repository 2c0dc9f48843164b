/*
 * Reads stored numbers and records back through the Preferences object and discards the keys that
 * fail their limits. installSavedGameCheck hands checkSavedGame to the store as its load check,
 * and that function goes through the float keys, the integer keys and then the two records of each
 * slot.
 */
#include "game/store/SavedGameCheck.h"

#include <cmath>

#include "engine/prefs/Preferences.h"
#include "game/common/GlobalValues.h"
#include "game/common/SavedRecords.h"
#include "game/store/PlaceProduct.h"

namespace game {
namespace {

using G = GlobalValues;

const PrefFloat* const kFloatKeys[] = {&G::TutorialStart, &G::IsBuyStore, &G::NewspaperInBin, &G::TotalCash,
                                       &G::GVTS4,         &G::GVTS5,      &G::GVTS6,          &G::Crate,
                                       &G::WindowClean,   &G::CustomerBuyCount, &G::Propicki,  &G::CrateBin};
const PrefInt* const kIntKeys[] = {&G::preformOnce,  &G::removeAd,        &G::MusicOn,          &G::SoundOn,
                                   &G::CurrentSceneForLoading, &G::CusCountLvl, &G::LevelCounter, &G::LevelPoints,
                                   &G::TotalLevelPoints, &G::SetMaxforSlider, &G::GDRP_Accept, &G::Remote_Config_ADS,
                                   &G::Rack3GV,      &G::Rack4GV};

}  // namespace

void checkSavedGame(eng::Preferences& prefs) {
    for (const PrefFloat* key : kFloatKeys) {
        const float v = prefs.getFloat(key->key(), 0);
        // NaN must be caught here, because its comparison with the limit below is false and would
        // let it through.
        if (!std::isfinite(v)) prefs.discard(key->key(), "not a finite number");
        else if (std::fabs(v) > kMaxSavedNumber) prefs.discard(key->key(), "far out of range");
    }
    // Converting to double before std::abs keeps the lowest int from overflowing. A value of
    // 1000000000 is kept and 1000000001 is discarded.
    for (const PrefInt* key : kIntKeys)
        if (std::abs(double(prefs.getInt(key->key(), 0))) > double(kMaxSavedNumber))
            prefs.discard(key->key(), "far out of range");
    for (int i = 0; i <= PlaceProduct::kSlots; ++i) {
        const std::string grocery = prefs.getString(G::GroceryValue.keyAt(i), "");
        // Empty text is not parsed, so a slot without a record is left alone.
        if (!grocery.empty() && !GroceryRecord::parse(grocery))
            prefs.discard(G::GroceryValue.keyAt(i), "not a record of a name and three whole numbers in range");
        const std::string price = prefs.getString(G::PriceValue.keyAt(i), "");
        if (!price.empty() && !parsePriceRecord(price))
            prefs.discard(G::PriceValue.keyAt(i), "not a price in range");
    }
}

void installSavedGameCheck() { eng::prefs().setLoadCheck(checkSavedGame); }

}  // namespace game
