#pragma once
// Number texts for labels, records and the preferences file.
//
// Every function here uses the classic C conventions ('.' as decimal point, no group separators,
// '-' as minus) whatever locale the process runs in, so that a text written by one run is read back
// the same way by the next. Nothing here calls printf or iostreams; the work is done by
// std::to_chars / std::from_chars, which ignore the locale.
//
// Rounding rule of the fixed-decimal forms (fixed2, fixed0, moneyText, kText): the float's exact
// binary value is rounded to the nearest multiple of 10^-decimals, ties away from zero. Because the
// exact binary value is used, 1.125f (exactly representable) gives "1.13", while 2.675f (stored as
// 2.67499995...) gives "2.67".
//
// Negative values whose rounded text is all zeros are written without the minus ("0.00", not
// "-0.00"); the same holds for -0.0f everywhere. Non-finite values are written "NaN", "Infinity" and
// "-Infinity"; parseFloat reads these back.
#include <optional>
#include <string>
#include <string_view>

namespace eng::text {

// Two decimals followed by " $": 2500 -> "2500.00 $", -0.3f -> "-0.30 $".
std::string moneyText(float value);

// Two decimals, no suffix: 1.125f -> "1.13", 0 -> "0.00".
std::string fixed2(float value);

// No decimals, same tie rule: 12.5f -> "13", 0.4f -> "0". Percent labels use fixed0(v * 100) + "%".
std::string fixed0(float value);

// The shortest fixed-notation text that reads back as the same float; no trailing zeros, no decimal
// point for whole values, never exponent form: 1.5f -> "1.5", 2.0f -> "2", 0.83f -> "0.83",
// -1 -> "-1". Beyond 2^24, where several digit strings of the same length read back alike, the
// one nearest the value is written: 1e20f -> "100000002004087734272".
std::string numberText(float value);

// Plain decimal digits with a leading minus when negative.
std::string intText(int value);

// Points label: below 1000 the integer text (999 -> "999"); from 1000 on, points / 1000 in two
// decimals followed by "k" (1500 -> "1.50k").
std::string kText(int points);

// Reads a whole text as a float: "1.5", "-2", "0.83", "1e3", "NaN", "Infinity". No blanks, no
// leading '+', nothing after the number. Empty, malformed or out-of-range text gives nullopt.
std::optional<float> parseFloat(std::string_view text);

// Reads the text up to its first blank as a float: "12.5 $" -> 12.5, "3" -> 3.
std::optional<float> parseFloatPrefix(std::string_view text);

// Reads the text after its first blank as a float: "$ 12.5" -> 12.5; nullopt without a blank.
std::optional<float> parseFloatAfterBlank(std::string_view text);

// Lenient decimal read for input that may not be a number: parseFloat, or 0 when that fails.
float parseFloatOrZero(std::string_view text);

// Reads a whole text as an int: "-1", "42". Same strictness as parseFloat; out of range -> nullopt.
std::optional<int> parseInt(std::string_view text);

}  // namespace eng::text
