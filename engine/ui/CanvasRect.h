#pragma once
// A rectangle on the UI canvas, in canvas pixels: x to the right and y down from the canvas's
// top-left corner.
#include "engine/core/Math.h"

namespace eng {

struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so neighbouring buttons both claim their shared edge; the topmost wins.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    bool operator==(const CanvasRect&) const = default;
};

}  // namespace eng
