// The saved-record readers, one record per line: whatever they accept stays within the saved bounds,
// and a grocery record they accept reads back the same from its own text.
#include <cmath>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/common/SavedRecords.h"

namespace {

bool withinCount(int n) { return n >= -game::kMaxSavedCount && n <= game::kMaxSavedCount; }

void checkRecord(std::string_view line) {
    if (auto r = game::GroceryRecord::parse(line)) {
        if (!withinCount(r->crates) || !withinCount(r->items) || !withinCount(r->lastPlace)) std::abort();
        const auto again = game::GroceryRecord::parse(r->text());
        if (!again || again->name != r->name || again->crates != r->crates || again->items != r->items ||
            again->lastPlace != r->lastPlace)
            std::abort();
        if (!withinCount(game::addCounts(r->crates, r->items))) std::abort();
    }
    const int ordered = game::orderedCrates(line);
    if (ordered < 0 || ordered > game::kMaxSavedCount) std::abort();
    if (auto price = game::parsePriceRecord(line))
        if (!std::isfinite(*price) || *price < 0 || *price > game::kMaxSavedPrice) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzzsupport::text(data, size);
    for (;;) {
        const size_t end = rest.find('\n');
        checkRecord(rest.substr(0, end));
        if (end == std::string_view::npos) return 0;
        rest.remove_prefix(end + 1);
    }
}
