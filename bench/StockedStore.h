#pragma once
// A saved game past the tutorial's stocking steps, shared by the benchmarks that measure a full
// store: all four racks owned, a crate of every product in the store and every shelf slot full.
#include <cstddef>
#include <string>

#include "game/scenes/data/Products.h"
#include "game/common/GlobalValues.h"

namespace benchsupport {

inline void seedStockedStore() {
    using game::GlobalValues;
    GlobalValues::TutorialStart = 20;
    GlobalValues::IsBuyStore = 1;
    GlobalValues::TotalCash = 1000;
    GlobalValues::RackIndex = 0;
    GlobalValues::RackValue = "SoldR1";
    GlobalValues::RackIndex = 1;
    GlobalValues::RackValue = "SoldR2";
    GlobalValues::Rack3GV = 1;
    GlobalValues::Rack4GV = 1;
    for (int i = 0; i < game::data::kProductCount; ++i) {
        GlobalValues::GroceryIndex = i;
        GlobalValues::GroceryValue = std::string(game::data::kProducts[size_t(i)].name) + " 1 6 5";
    }
}

}  // namespace benchsupport
