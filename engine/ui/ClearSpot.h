#pragma once
// Where a passing notice (drawn by the host over the UI, taking no clicks) can sit without hiding a
// control the player may want to press.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasRect.h"

namespace eng {

// The first of these places for a rect of `size` that overlaps none of `controls`, `margin` in from
// the canvas edges: bottom centre, top centre, bottom left, bottom right, top left, top right, then
// rows further in from the bottom and the top. When every place touches a control, the place that
// hides the least control area.
CanvasRect clearSpot(Vec2 size, const std::vector<CanvasRect>& controls, Vec2 canvasSize, float margin);

// The rects of every shown button and slider of the current scene's UI.
std::vector<CanvasRect> shownControlRects();

}  // namespace eng
