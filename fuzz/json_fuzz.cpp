// The JSON layer, strict and tolerant: whatever either reads must dump, parse back to an equal
// value, and answer the member readers without throwing.
#include <cstdlib>

#include "engine/json/Json.h"
#include "fuzz/FuzzSupport.h"

namespace {

void check(const eng::json::Result& parsed) {
    if (!parsed) return;
    const eng::json::Value& v = parsed.value;
    const eng::json::Result again = eng::json::parse(eng::json::dump(v));
    if (!again || again.value != v) std::abort();
    if (!eng::json::parse(eng::json::dumpPretty(v))) std::abort();
    if (!v.is_object()) return;
    for (const auto& [key, member] : v.items()) {
        (void)eng::json::getBool(v, key, false);
        (void)eng::json::getInt(v, key, 0);
        (void)eng::json::getFloat(v, key, 0);
        (void)eng::json::getString(v, key, "");
        (void)eng::json::asInt(member);
        (void)eng::json::asFloat(member);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzsupport::text(data, size);
    const eng::json::Result strict = eng::json::parse(text);
    check(strict);
    const eng::json::Result tolerant = eng::json::parseTolerant(text);
    check(tolerant);
    // Tolerance only ever rescues: a text the strict reader takes reads the same either way.
    if (strict && (!tolerant || tolerant.value != strict.value)) std::abort();
    return 0;
}
