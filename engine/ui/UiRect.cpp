#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// An element's local space on the canvas: local point p (top-left origin, unscaled pixels) lands on
// origin + scale * p; `size` is the element's unscaled size.
struct Space {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Vec2 size{0, 0};
};

bool isRootCanvas(const GameObject& o) {
    if (!o.getComponent<Canvas>()) return false;
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

Space spaceOf(const GameObject& o) {
    if (isRootCanvas(o)) return {{0, 0}, {1, 1}, Canvas::canvasSize()};
    const Transform* parentT = o.transform().parent();
    const Space parent = parentT ? spaceOf(parentT->gameObject()) : Space{{0, 0}, {1, 1}, Canvas::canvasSize()};
    const UiRect* r = o.getComponent<UiRect>();
    if (!r) return parent;

    const Vec2 boxMin = r->anchorMin * parent.size;
    const Vec2 boxMax = r->anchorMax * parent.size;
    // A size driven below zero (margins wider than the parent) collapses to nothing.
    const Vec2 size = glm::max((r->anchorMax - r->anchorMin) * parent.size + r->size, Vec2(0));
    const Vec3 lp = o.transform().localPosition();
    const Vec3 ls = o.transform().localScale();
    const Vec2 scale{ls.x, ls.y};
    // Canvas y points down, the Transform's up.
    const Vec2 pivotAt = boxMin + (boxMax - boxMin) * r->pivot + r->offset + Vec2(lp.x, -lp.y);
    const Vec2 localOrigin = pivotAt - scale * (r->pivot * size);
    return {parent.origin + parent.scale * localOrigin, parent.scale * scale, size};
}

}  // namespace

UiRect& UiRect::fill(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    offset = {0, 0};
    size = {-2 * margin, -2 * margin};
    return *this;
}

UiPlacement uiPlacementOf(const GameObject& object) {
    const Space s = spaceOf(object);
    const Vec2 a = s.origin;
    const Vec2 b = s.origin + s.scale * s.size;
    // A negative scale flips the corners; report a proper rect.
    const Vec2 lo = glm::min(a, b);
    const Vec2 hi = glm::max(a, b);
    return {{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, s.scale};
}

CanvasRect UiRect::canvasRect() const { return uiPlacementOf(gameObject()).rect; }
Vec2 UiRect::canvasScale() const { return uiPlacementOf(gameObject()).scale; }

}  // namespace eng
