#pragma once
// Colour mark-up of labels: "Cash <color=#FFB100>120.00 $</color>".
//
// Recognised: <color=#RRGGBB> and <color=#RRGGBBAA> (hex digits in either case, the value optionally
// in double quotes), a few colour names (<color=red>: red, green, blue, white, black, yellow, cyan,
// magenta, orange, grey / gray), each closed by </color>. Pairs may nest; the innermost colour wins.
// Anything else is plain text: other tags, a tag with a bad colour value, an opening tag never
// closed and a closing tag never opened are all drawn as the characters they are. Parsing never
// fails.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The text as drawn: runs of one colour each, in order; text outside any colour pair has
// `baseColor`. Adjacent runs of the same colour are merged and empty runs dropped.
std::vector<TextRun> parseColorMarkup(std::string_view text, Color baseColor);
// The text without its recognised mark-up (what the player reads).
std::string stripColorMarkup(std::string_view text);
// A colour value as written in the mark-up ("#FFB100", "#FFB10080", "red"); nullopt when invalid.
std::optional<Color> parseMarkupColor(std::string_view value);

}  // namespace eng
