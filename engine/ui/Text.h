#pragma once
// Text: a UI label, drawn inside its element's rect (UiRect) with the alignment given, over the
// element's Panel if it has one. Sizes are canvas pixels; the host scales them with the canvas and
// UiRect::canvasScale(). See TextLabel.h for the text itself and its colour mark-up.
#include "engine/ui/TextLabel.h"

namespace eng {

class Text : public ComponentOf<Text, TextLabel> {
public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 36) : ComponentOf(std::move(text)), fontSize(fontSize) {}

    // Line height in canvas pixels.
    float fontSize = 36;
    // Breaks lines at spaces to fit the rect's width; off: one line per '\n', overflowing sideways.
    bool wrap = true;
    // Labels let clicks through by default, so a caption over a button does not swallow its press.
    bool raycastTarget = false;
};

}  // namespace eng
