/*
 * Converts between floats, decimal text and a signed count of hundredths. Both ways in build a
 * non-negative magnitude in integer arithmetic, round it half up and apply the sign last, so ties
 * go away from zero.
 */
#include "engine/text/Cents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

constexpr int64_t kLimit = 100'000'000'000'000'000;  // 10^15 units, in cents
constexpr int kMaxIntegerDigits = 15;

int64_t pow10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Cents Cents::fromFloat(float value) {
    if (!std::isfinite(value) || value == 0.0f) return Cents{};
    // Seven significant digits, as a decimal text: "d.dddddde+XX".
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(double(value)), std::chars_format::scientific, 6);
    const std::string_view text(buf, size_t(res.ptr - buf));
    const size_t e = text.find('e');
    int64_t mantissa = 0;
    for (char c : text.substr(0, e))
        if (c != '.') mantissa = mantissa * 10 + (c - '0');
    int exponent = 0;
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

    // value = mantissa * 10^(exponent - 6), so cents = mantissa * 10^(exponent - 4).
    const int shift = exponent - 4;
    int64_t cents = 0;
    if (shift >= 0) {
        // The mantissa has seven digits: a shift of 10 gives at most 9999999 * 10^10, just under
        // the limit, and a shift of 11 already reaches it, so larger powers are never computed.
        cents = shift > 10 ? kLimit : std::min(kLimit, mantissa * pow10(shift));
    } else if (-shift <= 7) {
        // 0.125f prints as 1.250000e-01: mantissa 1250000, shift -5, divisor 100000. That gives 12
        // with remainder 50000, and the tie rounds up to 13. With a shift below -7 the value is
        // under a tenth of a cent and stays 0.
        const int64_t divisor = pow10(-shift);
        cents = mantissa / divisor + (2 * (mantissa % divisor) >= divisor ? 1 : 0);
    }
    return Cents(value < 0 ? -cents : cents);
}

std::optional<Cents> Cents::parse(std::string_view text) {
    size_t i = 0, end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    int64_t units = 0;
    int integerDigits = 0, digits = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        // Leading zeros do not count towards the 15 digits, which keep units * 100 well inside
        // int64_t.
        if (integerDigits > 0 || text[i] != '0') ++integerDigits;
        if (integerDigits > kMaxIntegerDigits) return std::nullopt;
        units = units * 10 + (text[i] - '0');
    }
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < end && text[i] == '.') {
        for (++i; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            // The third decimal alone decides the rounding: "1.005" gives 101 cents, "1.00499"
            // gives 100.
            if (fractionDigits < 2) fraction = fraction * 10 + (text[i] - '0');
            else if (fractionDigits == 2) roundUp = text[i] >= '5';
            ++fractionDigits;
        }
    }
    if (i != end || digits == 0) return std::nullopt;
    // In ".5" the fraction reads as 5 but means 50 hundredths.
    if (fractionDigits == 1) fraction *= 10;
    const int64_t cents = units * 100 + fraction + (roundUp ? 1 : 0);
    if (cents >= kLimit) return std::nullopt;  // rounded up past the largest amount with 15 digits
    return Cents(negative ? -cents : cents);
}

float Cents::toFloat() const { return float(double(cents_) / 100.0); }

std::string Cents::fixed2() const {
    // The sign is written separately because -30 / 100 is 0 and would lose the minus of "-0.30".
    const int64_t magnitude = std::llabs(cents_);
    std::string out = cents_ < 0 ? "-" : "";
    out += std::to_string(magnitude / 100);
    out += '.';
    out += char('0' + magnitude % 100 / 10);
    out += char('0' + magnitude % 10);
    return out;
}

}  // namespace eng
