#pragma once
// Outline highlight: marks an object the player is looking at. Game code only switches it on and off
// (the component's enabled flag) and tests whether an object carries one; the host draws the outline
// of an object whose Outline is live, with `color` and `width` (pixels).
#include "engine/core/Component.h"
#include "engine/core/LiveSet.h"
#include "engine/render/Color.h"

namespace eng {

class Outline : public ComponentOf<Outline, Listed<Outline>> {
public:
    Outline() = default;
    Outline(Color color, float width) : color(color), width(width) {}
    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    float width = 4;
};

}  // namespace eng
