#include "engine/ui/ClearSpot.h"

#include <algorithm>

#include "engine/ui/UiDrawList.h"

namespace eng {

namespace {

float overlapArea(const CanvasRect& a, const CanvasRect& b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

CanvasRect clearSpot(Vec2 size, const std::vector<CanvasRect>& controls, Vec2 canvas, float margin) {
    const float left = margin, centre = (canvas.x - size.x) * 0.5f, right = canvas.x - margin - size.x;
    const float bottom = canvas.y - margin - size.y, top = margin;
    std::vector<Vec2> places{{centre, bottom}, {centre, top}, {left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // Then rows stepping in from both ends towards the middle.
    const float step = size.y + margin;
    for (float in = step; bottom - in > top + in - step; in += step)
        for (float y : {bottom - in, top + in})
            for (float x : {centre, left, right}) places.push_back({x, y});

    CanvasRect best{places[0].x, places[0].y, size.x, size.y};
    float bestCovered = -1;
    for (Vec2 p : places) {
        const CanvasRect r{p.x, p.y, size.x, size.y};
        float covered = 0;
        for (const CanvasRect& c : controls) covered += overlapArea(r, c);
        if (covered == 0) return r;
        if (bestCovered < 0 || covered < bestCovered) {
            best = r;
            bestCovered = covered;
        }
    }
    return best;
}

std::vector<CanvasRect> shownControlRects() {
    std::vector<CanvasRect> out;
    for (const UiDrawItem& item : collectUiDrawList())
        if (item.button || item.slider) out.push_back(item.rect);
    return out;
}

}  // namespace eng
