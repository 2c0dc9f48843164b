#pragma once
// Where a passing notice (drawn by the host over the UI, taking no clicks) can sit without hiding a
// control the player may want to press.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

struct UiObstacles {
    std::vector<CanvasRect> controls;  // never to be hidden
    std::vector<CanvasRect> words;     // better left readable
};

// The first of these places for a rect of `size`, `margin` in from the canvas edges, that overlaps
// neither controls nor words: bottom centre, top centre, bottom left, bottom right, top left, top
// right, then rows further in from the bottom and the top. Failing that, the first that overlaps no
// control; when every place touches a control, the one that hides the least control area.
CanvasRect clearSpot(Vec2 size, const UiObstacles& obstacles, Vec2 canvasSize, float margin);

// Every shown button and slider among `shown` (this frame's collectUiDrawList()), and every shown
// text outside them.
UiObstacles shownUiObstacles(std::span<const UiDrawItem> shown);

}  // namespace eng
