#pragma once
// Implemented by components whose colour a colour tween may drive (shapes, UI images). A colour
// tween writes every ColorTarget on its object; a Shape on the object gets the colour too.
#include "engine/render/Color.h"

namespace eng {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual void setAnimatedColor(const Color& color) = 0;
};

}  // namespace eng
