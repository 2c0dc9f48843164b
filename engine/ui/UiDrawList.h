#pragma once
// The UI as the host draws it and as pointer clicks find it.
//
// collectUiDrawList() walks every shown root canvas (see Canvas.h for the order) depth first in
// hierarchy order and lists each shown object that carries an enabled Panel, Text, Button or Slider,
// back to front: draw the items in order, and per item its slider, then its panel, then its text.
// An object switched off hides its whole subtree; a disabled component is left out of its item.
//
// uiHitTest() finds what a pointer at a canvas point touches: the frontmost item that catches clicks
// (a Panel or Text with raycastTarget, any Button, any Slider) and contains the point. The click goes
// to the Button on that object or, failing that, on its nearest ancestor inside the canvas (a button's
// icon or caption passes the click on to it). A panel without such a button swallows the click, and
// so does a button that is not interactable (it is returned, but pressing it does nothing).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/CanvasRect.h"

namespace eng {

class GameObject;
class Canvas;
class Panel;
class Text;
class Button;
class Slider;

struct UiDrawItem {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas of the tree
    CanvasRect rect;                 // canvas pixels (UiRect::canvasRect)
    Vec2 scale{1, 1};                // accumulated Transform scale (multiply font sizes, radii by it)
    Panel* panel = nullptr;          // each nullptr when absent or disabled
    Text* text = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;

    // The panel's colour tinted by the button's state colour (the panel's colour without a button).
    Color fillColor() const;
};

std::vector<UiDrawItem> collectUiDrawList();

struct UiHit {
    GameObject* object = nullptr;  // the frontmost element that caught the point; nullptr: none (3D)
    Button* button = nullptr;      // the button that gets the click; nullptr: none, or swallowed
};
UiHit uiHitTest(Vec2 canvasPoint);

}  // namespace eng
