#pragma once
// Reading the saved text records. They are outside input: whatever a record holds, reading it
// yields either sound values within the bounds below or "empty" (nullopt), never a number that
// could overflow the sums made with it.
//
//   GroceryValue i   "Apple 1 5 0": name, crates left, items left, last filled place on the shelf
//   PriceValue i     "1.5": the shelf price
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The largest count a record may hold (crates, items, places); anything beyond is damage.
inline constexpr int kMaxSavedCount = 1'000'000;
// The largest price a record may hold.
inline constexpr float kMaxSavedPrice = 1'000'000.0f;

struct GroceryRecord {
    std::string name;
    int crates = 0;
    int items = 0;
    int lastPlace = -1;

    // The record text, fields separated by single blanks.
    std::string text() const;
    // Empty when the text has fewer than four fields or a count field that is not a whole number
    // within +-kMaxSavedCount; fields after the fourth are ignored.
    static std::optional<GroceryRecord> parse(std::string_view text);
};

// a + b held within +-kMaxSavedCount, so a count that grows delivery after delivery stays readable.
int addCounts(int a, int b);

// The crates on an order line, its second field ("Apple 2" -> 2); 0 when that is not a whole number
// from 0 to kMaxSavedCount.
int orderedCrates(std::string_view line);

// The price a price record holds; empty when it is not a finite number from 0 to kMaxSavedPrice.
std::optional<float> parsePriceRecord(std::string_view text);

}  // namespace game
