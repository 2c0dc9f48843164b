#pragma once
// The saved per-product and per-rack records, read the way the game addresses them.
#include <string>

#include "game/common/GlobalValues.h"

namespace testsupport {

inline std::string groceryRecord(int product) {
    game::GlobalValues::GroceryIndex = product;
    return game::GlobalValues::GroceryValue;
}

inline std::string priceRecord(int product) {
    game::GlobalValues::PriceIndex = product;
    return game::GlobalValues::PriceValue;
}

inline std::string rackRecord(int rack) {
    game::GlobalValues::RackIndex = rack;
    return game::GlobalValues::RackValue;
}

}  // namespace testsupport
