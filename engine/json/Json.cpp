#include "engine/json/Json.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

struct TooDeep {};

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '+' ||
           c == '.' || c == '_';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumberSyntax(std::string_view w) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
        return i > from;
    };
    if (i < w.size() && w[i] == '-') ++i;
    if (i < w.size() && w[i] == '0') ++i;
    else if (!digits()) return false;
    if (i < w.size() && w[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == w.size();
}

// Whether a number of valid syntax that does not fit a double is too small rather than too large:
// its first significant digit stands below the units place. The parser reads such a number as zero
// or a subnormal, so it is sound.
bool underflows(std::string_view w) {
    size_t i = w[0] == '-' ? 1 : 0;
    long long place = 0;  // decimal place of the first significant digit, 1 = units
    bool seenPoint = false, seenDigit = false;
    for (; i < w.size() && w[i] != 'e' && w[i] != 'E'; ++i) {
        if (w[i] == '.') {
            seenPoint = true;
        } else if (!seenDigit && w[i] == '0') {
            if (seenPoint) --place;
        } else if (!seenDigit) {
            seenDigit = true;
            place = seenPoint ? place : 1;
        } else if (!seenPoint) {
            ++place;
        }
    }
    if (!seenDigit) return true;  // all zeros
    long long exponent = 0;
    if (i < w.size()) {
        bool negative = false;
        if (++i < w.size() && (w[i] == '+' || w[i] == '-')) negative = w[i++] == '-';
        for (; i < w.size(); ++i) exponent = std::min(exponent * 10 + (w[i] - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    return place + exponent <= 0;
}

// A literal the parser accepts as it stands: a keyword or a number whose magnitude a double holds
// (a number too small for one reads as zero).
bool isSoundLiteral(std::string_view w) {
    if (w == "true" || w == "false" || w == "null") return true;
    if (!isNumberSyntax(w)) return false;
    double d = 0;
    const auto res = std::from_chars(w.data(), w.data() + w.size(), d);
    if (res.ec == std::errc::result_out_of_range) return underflows(w);
    return res.ec == std::errc() && std::isfinite(d);
}

// Replaces every bare literal that the parser would reject by null; strings are copied untouched.
std::string nullUnsoundLiterals(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i++;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            i = std::min(i + 1, text.size());
            out.append(text.substr(start, i - start));
        } else if (isWordChar(c)) {
            const size_t start = i;
            while (i < text.size() && isWordChar(text[i])) ++i;
            const std::string_view word = text.substr(start, i - start);
            out.append(isSoundLiteral(word) ? word : std::string_view("null"));
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The parser itself works without recursion; the depth bound protects whatever walks the value
// later. Strict: too deep is an error. Tolerant: values that start too deep are dropped from their
// parent, and the parse goes on.
Result parseBounded(std::string_view text, bool tolerant) {
    Result result;
    const Value::parser_callback_t limitDepth = [tolerant](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        if (!opens || depth < kMaxDepth) return true;
        if (!tolerant) throw TooDeep{};
        return false;
    };
    try {
        result.value = Value::parse(text.begin(), text.end(), limitDepth);
        result.ok = true;
    } catch (const Value::exception& e) {
        result.value = nullptr;
        result.error = log::quoted(e.what(), 160);  // the message quotes the offending text
    } catch (const TooDeep&) {
        result.value = nullptr;
        result.error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }
    return result;
}

}  // namespace

Result parse(std::string_view text) { return parseBounded(text, false); }

Result parseTolerant(std::string_view text) { return parseBounded(nullUnsoundLiterals(text), true); }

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
