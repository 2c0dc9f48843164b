#pragma once
// UiRect: where a UI element sits on the canvas, relative to its parent element.
//
// All coordinates are canvas pixels with y down (see Canvas.h); (0, 0) in anchor and pivot space is
// the top-left corner and (1, 1) the bottom-right.
//  - anchorMin / anchorMax: corners of the anchor box, as fractions of the parent's rect. When they
//    meet, the element is pinned to that point of the parent; when they are apart, the element
//    stretches with the parent between them.
//  - size: the element's size when the anchors meet; when they are apart, added to the anchor box's
//    size (so 0 fills the box exactly and -20 leaves 10 px on each side).
//  - pivot: the point of the element (fractions of its own size) that `offset` places.
//  - offset: where the pivot sits, measured from the point of the anchor box that the pivot names
//    (for meeting anchors: from the anchor point itself).
// The parent is the nearest ancestor with a UiRect, up to the root canvas, whose rect is always the
// whole canvas (0, 0, canvasSize). An object under a canvas without a UiRect takes its parent's rect.
//
// The object's Transform adds to this so that tweens and scripts can move and scale UI: its local
// position (x right, y up, in canvas pixels) moves the element, and its local scale (x, y) scales it
// and its children about the pivot. The rest of the Transform (rotation, z) is ignored by UI.
//
// Examples on a 1920x1080 canvas:
//   UiRect r; r.size = {200, 80};                           // centred: (860, 500, 200, 80)
//   r.setAnchor({1, 0}); r.pivot = {1, 0}; r.offset = {-20, 20};  // top-right corner, 20 px in
//   r.fill();                                                // covers the parent exactly
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasRect.h"

namespace eng { class GameObject; }

namespace eng {

class UiRect : public ComponentOf<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};

    UiRect() = default;
    // A pinned element: anchor point and pivot `anchorAndPivot`, placed at `offset`, of `size`.
    UiRect(Vec2 anchorAndPivot, Vec2 offset, Vec2 size)
        : anchorMin(anchorAndPivot), anchorMax(anchorAndPivot), pivot(anchorAndPivot), offset(offset), size(size) {}

    // Pins both anchors to one point of the parent.
    UiRect& setAnchor(Vec2 point) { anchorMin = anchorMax = point; return *this; }
    // Stretches over the whole parent, `margin` canvas pixels in from each edge.
    UiRect& fill(float margin = 0);

    // The element's final rect in canvas pixels (x, y of the top-left corner; never negative width or
    // height). The host scales it to the window with Canvas::scaleFactor().
    CanvasRect canvasRect() const;
    // Accumulated Transform scale of the element and its ancestors (x, y); text sizes scale with it.
    Vec2 canvasScale() const;
};

// Rect and accumulated scale of an object's UI, whether or not it carries a UiRect (see above).
struct UiPlacement {
    CanvasRect rect;
    Vec2 scale{1, 1};
};
UiPlacement uiPlacementOf(const GameObject& object);
inline CanvasRect canvasRectOf(const GameObject& object) { return uiPlacementOf(object).rect; }

}  // namespace eng
