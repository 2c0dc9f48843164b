#include "engine/json/Json.h"

#include <cstdint>
#include <limits>

namespace eng::json {
namespace {

// The member, or nullptr when `object` is not an object or lacks it.
const Value* member(const Value& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string dumpWith(const Value& value, int indent) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

Result parse(std::string_view text) {
    Result result;
    try {
        result.value = Value::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const Value::exception& e) {
        result.value = nullptr;
        result.error = e.what();
    }
    return result;
}

bool getBool(const Value& object, std::string_view key, bool fallback) {
    const Value* v = member(object, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::optional<int> asInt(const Value& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<float> asFloat(const Value& v) {
    if (v.is_number()) return v.get<float>();
    return std::nullopt;
}

int getInt(const Value& object, std::string_view key, int fallback) {
    const Value* v = member(object, key);
    return v ? asInt(*v).value_or(fallback) : fallback;
}

float getFloat(const Value& object, std::string_view key, float fallback) {
    const Value* v = member(object, key);
    return v ? asFloat(*v).value_or(fallback) : fallback;
}

std::string getString(const Value& object, std::string_view key, std::string_view fallback) {
    const Value* v = member(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

std::string dump(const Value& value) { return dumpWith(value, -1); }

std::string dumpPretty(const Value& value) { return dumpWith(value, 2); }

}  // namespace eng::json
