/*
 * Splits saved lines at blanks and turns their fields into bounded numbers, so damaged text ends
 * as empty or 0. The grocery and order readers share one count check, each passing its own
 * minimum; the price reader tests its own range.
 */
#include "game/common/SavedRecords.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/NumberText.h"

namespace game {
namespace {

// Two blanks in a row give an empty field between them, and empty text gives one empty field. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        fields.push_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) return fields;
        start = blank + 1;
    }
}

std::optional<int> count(std::string_view field, int min) {
    const auto n = eng::text::parseInt(field);
    if (!n || *n < min || *n > kMaxSavedCount) return std::nullopt;
    return n;
}

}  // namespace

std::string GroceryRecord::text() const {
    using eng::text::intText;
    // The name must hold no blank: "Red Apple 1 5 0" would be read back with "Apple" as the crates
    // and rejected.
    return name + " " + intText(crates) + " " + intText(items) + " " + intText(lastPlace);
}

std::optional<GroceryRecord> GroceryRecord::parse(std::string_view text) {
    const auto fields = fieldsOf(text);
    if (fields.size() < 4) return std::nullopt;
    const auto crates = count(fields[1], -kMaxSavedCount);
    const auto items = count(fields[2], -kMaxSavedCount);
    const auto last = count(fields[3], -kMaxSavedCount);
    if (!crates || !items || !last) return std::nullopt;
    return GroceryRecord{std::string(fields[0]), *crates, *items, *last};
}

int addCounts(int a, int b) {
    // Widened before adding, so the sum cannot overflow int; 999,999 + 5 comes out as 1,000,000.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, -kMaxSavedCount, kMaxSavedCount));
}

int orderedCrates(std::string_view line) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return 0;
    std::string_view field = line.substr(blank + 1);
    field = field.substr(0, field.find(' '));
    if (auto n = count(field, 0)) return *n;
    // The line's count is written as number text, which a float count could make "2.0"-like.
    const auto f = eng::text::parseFloat(field);
    // The range is tested before the cast because converting an out-of-range float to int is
    // undefined; NaN fails the comparisons too.
    if (f && *f >= 0 && *f <= float(kMaxSavedCount) && std::floor(*f) == *f) return int(*f);
    return 0;
}

std::optional<float> parsePriceRecord(std::string_view text) {
    const auto price = eng::text::parseFloat(text);
    if (!price || !std::isfinite(*price) || *price < 0 || *price > kMaxSavedPrice) return std::nullopt;
    return price;
}

}  // namespace game
