#pragma once
// Ends the loading screen's wait: clears both start-up flags. Called where the start-up chain comes
// to an end from which nothing else would clear them (an error, a switch that stays off).
#include "game/common/GlobalValues.h"

namespace game {

inline void endStartupWait() {
    GlobalValues::IsconsentDOne = false;
    GlobalValues::IsOpenAdAvailable = false;
}

}  // namespace game
