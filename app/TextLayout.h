#pragma once
// Lays out coloured text runs into lines: explicit line breaks at '\n' and, when wrapping, breaks
// at spaces so each line fits a width (a word longer than the width is broken where it overflows).
// Independent of the font: the caller measures single characters, so tests can use fixed widths.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/RichText.h"

namespace host {

struct TextPiece {
    std::string text;  // UTF-8
    eng::Color color;
    float x = 0;       // from the line's start
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;   // without trailing spaces
};

// Width of one character (one UTF-8 code point, given as its bytes).
using MeasureChar = std::function<float(std::string_view)>;

// maxWidth <= 0 or wrap == false: no breaks but the explicit ones.
std::vector<TextLine> layoutText(const std::vector<eng::TextRun>& runs, const MeasureChar& measure, float maxWidth,
                                 bool wrap);

}  // namespace host
