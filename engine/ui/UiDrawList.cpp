/*
 * Flattens the shown canvas trees into one back-to-front list, which the hit test scans from the
 * end so that the frontmost element is found first. Each call collects the list anew, so a hit
 * test sees the current objects but costs a full walk. Items hold raw pointers, so do not keep
 * them once objects or components may be destroyed.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

template <class T>
T* enabledComponent(const GameObject& o) {
    for (T* c : o.getComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

void walk(GameObject& o, const Canvas& root, std::vector<UiDrawItem>& out) {
    if (!o.activeInHierarchy() || o.isPendingDestroy()) return;
    // A disabled nested canvas hides its subtree.
    for (Canvas* c : o.getComponents<Canvas>())
        if (!c->enabled()) return;
    UiDrawItem item;
    item.object = &o;
    item.canvas = &root;
    item.panel = enabledComponent<Panel>(o);
    item.text = enabledComponent<Text>(o);
    item.button = enabledComponent<Button>(o);
    item.slider = enabledComponent<Slider>(o);
    // An object with none of these adds no item, but its children are still walked below.
    if (item.panel || item.text || item.button || item.slider) {
        const UiPlacement p = uiPlacementOf(o);
        item.rect = p.rect;
        item.scale = p.scale;
        out.push_back(item);
    }
    // Children follow their parent in the list, so they are drawn over it and hit before it.
    for (Transform* child : o.transform().children()) walk(child->gameObject(), root, out);
}

bool catchesClicks(const UiDrawItem& item) {
    return (item.panel && item.panel->raycastTarget) || (item.text && item.text->raycastTarget) || item.button ||
           item.slider;
}

}  // namespace

Color UiDrawItem::fillColor() const {
    const Color base = panel ? panel->color : Color{1, 1, 1, 1};
    if (!button) return base;
    const Color t = button->stateColor();
    // Channels multiply: a base red of 0.8 with a state red of 0.5 gives 0.4.
    return {base.r * t.r, base.g * t.g, base.b * t.b, base.a * t.a};
}

std::vector<UiDrawItem> collectUiDrawList() {
    std::vector<Canvas*> roots;
    for (GameObject* o : Engine::get().allObjects()) {
        if (!o->activeInHierarchy()) continue;
        Canvas* c = o->getComponent<Canvas>();
        // A nested canvas is not a root of its own; walk reaches it through the tree above it.
        if (c && Canvas::rootCanvasOf(*o) == c && Canvas::isShown(*o)) roots.push_back(c);
    }
    // Stable, so canvases with equal sortOrder keep their order from allObjects().
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiDrawItem> out;
    for (Canvas* c : roots) walk(c->gameObject(), *c, out);
    return out;
}

UiHit uiHitTest(Vec2 canvasPoint) {
    const std::vector<UiDrawItem> items = collectUiDrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!catchesClicks(*it) || !it->rect.contains(canvasPoint)) continue;
        UiHit hit{it->object, it->button};
        // Pass the click up to the nearest enabled button within the same canvas tree.
        for (Transform* t = it->object->transform().parent(); !hit.button && t; t = t->parent()) {
            hit.button = enabledComponent<Button>(t->gameObject());
            // Tested after the lookup, so a button on the root canvas object itself can still get
            // the click.
            if (&t->gameObject() == &it->canvas->gameObject()) break;
        }
        return hit;
    }
    return {};
}

}  // namespace eng
