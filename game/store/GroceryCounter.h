#pragma once
// The record on each crate object: what of the product is still in crates, not yet on the shelves.
// It has no behaviour of its own; the carrying logic, the dustbin lid, the delivery and the shelf
// zones read and change its fields directly. Its two counts are independent numbers.
#include <string>

#include "engine/core/Component.h"

namespace game {

class GroceryCounter : public eng::ComponentOf<GroceryCounter> {
public:
    // The crate object's children: its item models first, then the crate's own parts.
    struct Crate {
        static constexpr int kFirstItem = 0;
        static constexpr int kItems = 6;
    };

    int totalGrocery = 0;       // items left in the crate object, over all its crates
    int crateCount = 0;         // crates of the product not yet used up
    std::string crateSelfName;  // the shelf zone that accepts the crate: "ShelEnter", "ShelEnter1", "ShelEnter2"
    float Price = 0;            // read by nothing
};

}  // namespace game
