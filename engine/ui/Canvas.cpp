/*
 * Maps points between the screen and the reference canvas, and walks up the transform parents to
 * find an object's root canvas or whether it is shown.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace eng {

Vec2 Canvas::canvasSize() {
    // The aspect ratios are compared by cross-multiplying. A 1280x1024 screen gives 1382400 <
    // 1966080, so it counts as taller: the canvas becomes 1920x1536 and the scale 1024 / 1536,
    // about 0.67.
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // Grow the reference area along the screen's longer direction so none of it is cut off.
    if (w * kReferenceHeight >= h * kReferenceWidth) return {kReferenceHeight * w / h, kReferenceHeight};
    return {kReferenceWidth, kReferenceWidth * h / w};
}

float Canvas::scaleFactor() { return float(Screen::height()) / canvasSize().y; }

Vec2 Canvas::screenToCanvas(Vec2 p) {
    const float s = scaleFactor();
    return {p.x / s, (float(Screen::height()) - p.y) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 p) {
    const float s = scaleFactor();
    return {p.x * s, float(Screen::height()) - p.y * s};
}

Canvas* Canvas::rootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on after a hit, so each canvas further up replaces the one found before.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isShown(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return false;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().getComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

}  // namespace eng
