#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng::text {
namespace {

std::string nonFiniteText(float value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Rounds the exact binary value of `value` to `decimals` places, ties away from zero.
std::string roundedFixed(float value, int decimals) {
    if (!std::isfinite(value)) return nonFiniteText(value);

    // A float has at most 149 fractional binary digits, hence at most 149 decimal ones: printing
    // its (exactly converted) double with 150 places gives the exact value, so the rounding below
    // sees the true digits and not an already rounded text.
    constexpr int exactPlaces = 150;
    char buf[256];
    const double magnitude = std::fabs(static_cast<double>(value));
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, exactPlaces);
    const std::string_view exact(buf, static_cast<size_t>(res.ptr - buf));

    const size_t dot = exact.find('.');
    std::string digits(exact.substr(0, dot));  // integer digits, then the kept decimals
    digits.append(exact.substr(dot + 1, static_cast<size_t>(decimals)));
    const bool roundUp = exact[dot + 1 + static_cast<size_t>(decimals)] >= '5';
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }

    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (value < 0 && !allZero) out.push_back('-');
    const size_t intDigits = digits.size() - static_cast<size_t>(decimals);
    out.append(digits, 0, intDigits);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, intDigits, std::string::npos);
    }
    return out;
}

std::string_view beforeBlank(std::string_view text) { return text.substr(0, text.find(' ')); }

}  // namespace

std::string moneyText(float value) { return fixed2(value) + " $"; }

std::string fixed2(float value) { return roundedFixed(value, 2); }

std::string fixed0(float value) { return roundedFixed(value, 0); }

std::string numberText(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0.0f) return "0";  // also for -0
    // Fixed notation of the smallest float is "0." + 44 zeros + digits; the largest has 39 digits.
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

std::string intText(int value) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string kText(int points) {
    if (points < 1000) return intText(points);
    return fixed2(static_cast<float>(points) / 1000.0f) + "k";
}

std::optional<float> parseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

std::optional<float> parseFloatPrefix(std::string_view text) { return parseFloat(beforeBlank(text)); }

std::optional<float> parseFloatAfterBlank(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return parseFloat(text.substr(blank + 1));
}

float parseFloatOrZero(std::string_view text) { return parseFloat(text).value_or(0.0f); }

std::optional<int> parseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, value);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

}  // namespace eng::text
