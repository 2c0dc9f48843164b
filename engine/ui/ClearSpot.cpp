/*
 * Picks a place for a notice by listing candidate rects in order of preference and measuring how
 * much of each the obstacles cover. The obstacles come from the frame's draw list, split into
 * controls and words.
 */
#include "engine/ui/ClearSpot.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

namespace {

// Rects that only share an edge have zero width or height in common and do not count as
// overlapping.
float overlapArea(const CanvasRect& a, const CanvasRect& b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

float covered(const CanvasRect& r, const std::vector<CanvasRect>& rects) {
    float sum = 0;
    for (const CanvasRect& c : rects) sum += overlapArea(r, c);
    return sum;
}

}  // namespace

CanvasRect clearSpot(Vec2 size, const UiObstacles& obstacles, Vec2 canvas, float margin) {
    const float left = margin, centre = (canvas.x - size.x) * 0.5f, right = canvas.x - margin - size.x;
    const float bottom = canvas.y - margin - size.y, top = margin;
    std::vector<CanvasRect> places;
    const auto add = [&](float x, float y) { places.push_back({x, y, size.x, size.y}); };
    for (Vec2 p : {Vec2{centre, bottom}, {centre, top}, {left, bottom}, {right, bottom}, {left, top}, {right, top}})
        add(p.x, p.y);
    // Then rows stepping in from both ends towards the middle.
    const float step = size.y + margin;
    // With a 1080 high canvas, size.y 100 and margin 20, bottom is 960, top 20 and step 120. The
    // last pass is in = 480 (480 > 380), with rows at 480 and 500. The step must be positive for
    // the loop to advance.
    for (float in = step; bottom - in > top + in - step; in += step)
        for (float y : {bottom - in, top + in})
            for (float x : {centre, left, right}) add(x, y);

    const CanvasRect* firstFree = nullptr;
    // These pointers refer into places, which must not grow from here on.
    const CanvasRect* least = &places[0];
    float leastHidden = -1;
    for (const CanvasRect& r : places) {
        const float hidden = covered(r, obstacles.controls);
        if (hidden == 0 && covered(r, obstacles.words) == 0) return r;
        if (hidden == 0 && !firstFree) firstFree = &r;
        // The strict comparison keeps the earlier, preferred place on a tie; the negative start
        // value lets the first place in.
        if (leastHidden < 0 || hidden < leastHidden) {
            least = &r;
            leastHidden = hidden;
        }
    }
    return firstFree ? *firstFree : *least;
}

UiObstacles shownUiObstacles(std::span<const UiDrawItem> shown) {
    UiObstacles out;
    for (const UiDrawItem& item : shown) {
        if (item.button || item.slider) out.controls.push_back(item.rect);
        else if (item.text && !item.text->text().empty()) out.words.push_back(item.rect);
    }
    return out;
}

}  // namespace eng
