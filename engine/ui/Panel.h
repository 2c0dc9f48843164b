#pragma once
// Panel (also called Image): a filled rect in the UI, for panels, backgrounds, bars and icons.
//
// The host fills the element's rect (UiRect) with `color`, with corners rounded by `cornerRadius`
// canvas pixels (0: square). On an object that also carries a Button, the colour is tinted by the
// button's state colour (UiDrawItem::fillColor). A disabled Panel draws nothing; its children still
// draw.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

class Panel : public ComponentOf<Panel> {
public:
    Panel() = default;
    explicit Panel(Color color, float cornerRadius = 0) : color(color), cornerRadius(cornerRadius) {}

    Color color{1, 1, 1, 1};
    float cornerRadius = 0;
    // Whether the panel catches pointer clicks, so that buttons under it get none (an invisible
    // panel with alpha 0 still catches them while this is set).
    bool raycastTarget = true;
};

using Image = Panel;

}  // namespace eng
