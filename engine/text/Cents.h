#pragma once
// Cents: an exact amount of money in whole hundredths, for arithmetic that must not drift the way
// binary floats do (0.1 + 0.2 is exactly 0.30 here).
//
//   eng::Cents left = eng::Cents::parse("3.75").value_or(eng::Cents{});
//   left -= eng::Cents::fromFloat(0.25f);      // exactly 3.50
//   label.setText(left.fixed2());               // "3.50"
//
// Conversions round to the nearest hundredth, ties away from zero:
//  - fromFloat first takes the float to 7 significant digits (so 0.1f is one tenth, not
//    0.100000001...), then to hundredths;
//  - parse reads plain decimal text with the classic C conventions ("3.75", "-2", " 12.5 ", ".5",
//    "7."): optional blanks around, an optional sign, digits with at most one '.', no exponent and no
//    group separators. Anything else, or an amount beyond +-10^15, gives nullopt.
// Texts are written with the same conventions: fixed2() gives "-0.30", "2500.00", "0.00".
#include <cstdint>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Cents {
public:
    constexpr Cents() = default;
    static constexpr Cents fromCents(int64_t cents) { return Cents(cents); }
    // Whole dollars.
    static constexpr Cents fromUnits(int64_t units) { return Cents(units * 100); }
    // Non-finite values give 0; values beyond +-10^15 are clamped there.
    static Cents fromFloat(float value);
    static std::optional<Cents> parse(std::string_view text);

    constexpr int64_t cents() const { return cents_; }
    float toFloat() const;
    // Two decimals, a leading minus when negative.
    std::string fixed2() const;

    constexpr Cents operator+(Cents o) const { return Cents(cents_ + o.cents_); }
    constexpr Cents operator-(Cents o) const { return Cents(cents_ - o.cents_); }
    constexpr Cents& operator+=(Cents o) { cents_ += o.cents_; return *this; }
    constexpr Cents& operator-=(Cents o) { cents_ -= o.cents_; return *this; }
    constexpr auto operator<=>(const Cents&) const = default;

private:
    constexpr explicit Cents(int64_t cents) : cents_(cents) {}
    int64_t cents_ = 0;
};

}  // namespace eng
