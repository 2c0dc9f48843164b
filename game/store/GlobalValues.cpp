/*
 * Lets saved preferences be used like plain variables: reading asks the preference store, with a
 * default for an unset key, and assigning writes straight to it.
 */
#include "game/store/GlobalValues.h"

#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"

namespace game {

float PrefFloat::get() const { return eng::prefs().getFloat(key_, default_); }

PrefFloat& PrefFloat::operator=(float value) {
    eng::prefs().setFloat(key_, value);
    return *this;
}

int PrefInt::get() const { return eng::prefs().getInt(key_, default_); }

PrefInt& PrefInt::operator=(int value) {
    eng::prefs().setInt(key_, value);
    // Only values marked with saves_ force a save on each write.
    if (saves_) eng::prefs().save();
    return *this;
}

// The index is read afresh on each access, so changing it switches the same object to another
// record.
std::string PrefRecord::key() const { return prefix_ + eng::text::intText(*index_); }

std::string PrefRecord::get() const { return eng::prefs().getString(key(), ""); }

PrefRecord& PrefRecord::operator=(std::string_view value) {
    eng::prefs().setString(key(), value);
    return *this;
}

void GlobalValues::resetProcessFields() {
    IsconsentDOne = false;
    IsOpenAdAvailable = false;
    GroceryIndex = 0;
    PriceIndex = 0;
    RackIndex = 0;
    CustomerCount = 0;
    ConsentClicked = false;
}

}  // namespace game
