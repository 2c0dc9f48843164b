#pragma once
// Reading and writing plain records as JSON text, without exceptions reaching the caller.
//
//   auto parsed = eng::json::parse(text);
//   if (!parsed) { eng::log::warning(parsed.error); return; }
//   bool enabled = eng::json::getBool(parsed.value, "enabled", true);
//
// The member readers treat a missing member, a member of another type and a value that is not an
// object alike: they give the caller's default, so a record's defaults stand for whatever the text
// leaves out. Unknown members are simply never read.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng::json {

using Value = nlohmann::json;

struct Result {
    Value value;        // the parsed value; null on failure
    std::string error;  // why parsing failed, fit for a log line; empty on success
    bool ok = false;

    explicit operator bool() const { return ok; }
};

// Arrays and objects nested deeper than this make a text unreadable, so that no recursive walk
// over a parsed value (dump, copy, comparison) can exhaust the stack on outside input.
inline constexpr int kMaxDepth = 64;

// Parses a complete JSON text (surrounding whitespace allowed, nothing else after the value).
// Nesting deeper than kMaxDepth is a parse error like any other.
Result parse(std::string_view text);

// parse(), except that what one value gets wrong stays within that value, so a reader of many
// entries loses only the entry that holds it: a number literal JSON cannot represent (out of range
// as a double, such as 1e400) or a bare word that is not true/false/null (NaN, Infinity) reads as
// null, and an array or object that starts deeper than kMaxDepth is left out of its parent.
Result parseTolerant(std::string_view text);

// Member readers. Numbers: getInt accepts only integer numbers that fit an int; getFloat accepts any
// number, converted to float. getBool accepts only true/false, getString only strings.
bool getBool(const Value& object, std::string_view key, bool fallback);
int getInt(const Value& object, std::string_view key, int fallback);
float getFloat(const Value& object, std::string_view key, float fallback);
std::string getString(const Value& object, std::string_view key, std::string_view fallback);

// The same rules for a value on its own: nullopt when it is not of the asked kind or does not fit.
std::optional<int> asInt(const Value& value);
std::optional<float> asFloat(const Value& value);

// Compact text of a value ({"enabled":true}). Invalid UTF-8 in strings is written as U+FFFD
// instead of failing, so this never throws.
std::string dump(const Value& value);

// Indented text (two blanks), for files meant to be read by people. Same UTF-8 rule as dump.
std::string dumpPretty(const Value& value);

}  // namespace eng::json
