/*
 * Converts the remote setting to JSON text and back; parsing checks from the outside in and stops
 * at the first mismatch.
 */
#include "game/services/ConfigData.h"

#include "engine/json/Json.h"

namespace game {

std::string ConfigData::toJson() const { return eng::json::dump(eng::json::Value{{"AdActive", AdActive}}); }

std::optional<ConfigData> ConfigData::fromJson(std::string_view text, std::string* why) {
    // `why` is written only on refusal, so after a success the caller's string keeps its earlier
    // content.
    auto fail = [why](const char* reason) -> std::optional<ConfigData> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const eng::json::Result parsed = eng::json::parse(text);
    if (!parsed) return fail("not valid JSON");
    if (!parsed.value.is_object()) return fail("not a JSON object");
    ConfigData data;
    if (auto it = parsed.value.find("AdActive"); it != parsed.value.end()) {
        // No conversion is tried: {"AdActive":1} is refused.
        if (!it->is_boolean()) return fail("AdActive is not a boolean");
        data.AdActive = it->get<bool>();
    }
    return data;
}

}  // namespace game
