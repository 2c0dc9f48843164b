/*
 * Carries property reads and writes straight to the preferences store, with the float or int
 * accessor chosen at compile time.
 */
#include "game/common/GlobalValues.h"

#include <type_traits>

#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"

namespace game {

template <class T>
T Pref<T>::get() const {
    if constexpr (std::is_same_v<T, float>) return eng::prefs().getFloat(key_, default_);
    else return eng::prefs().getInt(key_, default_);
}

template <class T>
Pref<T>& Pref<T>::operator=(T value) {
    if constexpr (std::is_same_v<T, float>) eng::prefs().setFloat(key_, value);
    else eng::prefs().setInt(key_, value);
    // The value is set before the save is requested; += and -= also pass through here.
    if (saves_) eng::prefs().saveInBackground();
    return *this;
}

// The template bodies are visible only in this file, so other files link against these two
// instantiations.
template class Pref<float>;
template class Pref<int>;

std::string PrefRecord::keyAt(int index) const { return prefix_ + eng::text::intText(index); }

std::string PrefRecord::get() const { return eng::prefs().getString(key(), ""); }

// Sets the value without requesting a save.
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
