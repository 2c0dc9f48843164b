/*
 * Keeps a copy of the latest view and a running clock, and from them paints a crosshair and a hint
 * box into an ImGui draw list. update() runs before draw() in a frame, since draw() is const and
 * reads what update() stored. Later shapes cover earlier ones, so the dark rims go first.
 */
#include "app/AimOverlay.h"

#include <algorithm>
#include <cfloat>

#include "app/FontSet.h"

namespace host {
namespace {

constexpr ImU32 kLight = IM_COL32(255, 255, 255, 235);
constexpr ImU32 kDark = IM_COL32(0, 0, 0, 170);
constexpr ImU32 kTarget = IM_COL32(255, 177, 0, 255);  // the game's accent colour

// A line in `color` with a dark rim, so it reads on light and dark surfaces alike.
void outlinedLine(ImDrawList& list, ImVec2 a, ImVec2 b, ImU32 color, float thickness, float rim) {
    list.AddLine(a, b, kDark, thickness + 2 * rim);
    list.AddLine(a, b, color, thickness);
}

}  // namespace

// The copy comes before the early return, so leaving first person hides both parts at once. The
// first call in first person latches newGame_, and later changes to view.newGame have no effect.
// The clock stands still outside first person, and a negative delta adds nothing.
void AimOverlay::update(const GameView& view, float realDelta) {
    view_ = view;
    if (!view.firstPerson) return;
    if (!seenView_) {
        seenView_ = true;
        newGame_ = view.newGame;
    }
    keysSeconds_ += std::max(0.0f, realDelta);
}

void AimOverlay::draw(ImDrawList& list, const FontSet& fonts, float width, float height, float scale) const {
    // Shapes stop shrinking at 0.85, while the text takes the raw scale with its own floor: at 0.5
    // the font is 16 pixels, not 12.
    const float s = std::max(0.85f, scale);
    if (crosshairShown()) {
        const ImVec2 c(width * 0.5f, height * 0.5f);
        const float rim = std::max(1.0f, 1.5f * s), thick = std::max(2.0f, 3 * s);
        if (crosshairOnTarget()) {
            // Something to act on: an accent ring round a dot.
            const float r = 14 * s;
            list.AddCircle(c, r, kDark, 32, thick + 2 * rim);
            list.AddCircle(c, r, kTarget, 32, thick);
            list.AddCircleFilled(c, 3 * s + rim, kDark);
            list.AddCircleFilled(c, 3 * s, kTarget);
        } else {
            // Four short arms with a gap at the centre.
            const float gap = 5 * s, arm = 15 * s;
            outlinedLine(list, {c.x - gap - arm, c.y}, {c.x - gap, c.y}, kLight, thick, rim);
            outlinedLine(list, {c.x + gap, c.y}, {c.x + gap + arm, c.y}, kLight, thick, rim);
            outlinedLine(list, {c.x, c.y - gap - arm}, {c.x, c.y - gap}, kLight, thick, rim);
            outlinedLine(list, {c.x, c.y + gap}, {c.x, c.y + gap + arm}, kLight, thick, rim);
        }
    }
    if (keysLineShown()) {
        const float size = std::max(16.0f, 24 * scale);
        ImFont* font = fonts.pick(size);
        const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0, kKeysLine);
        const float padX = 18 * s, padY = 8 * s;
        // Centred across the width, with the lower edge of the box 14 * s above the bottom.
        const ImVec2 min((width - t.x) * 0.5f - padX, height - t.y - 2 * padY - 14 * s);
        const ImVec2 max(min.x + t.x + 2 * padX, min.y + t.y + 2 * padY);
        list.AddRectFilled(min, max, IM_COL32(16, 20, 28, 170), 10 * s);
        list.AddText(font, size, ImVec2(min.x + padX, min.y + padY), IM_COL32(235, 240, 246, 230), kKeysLine);
    }
}

}  // namespace host
