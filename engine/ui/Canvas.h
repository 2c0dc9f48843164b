#pragma once
// Canvas: the root of a UI tree, drawn as a screen overlay above the 3D view.
//
// UI is laid out on a reference canvas of 1920x1080 pixels. When the screen has another aspect ratio
// the canvas grows in one direction so that the whole reference area stays visible: a wider screen
// gives a wider canvas (height 1080), a taller screen a taller one (width 1920). The canvas is then
// scaled uniformly onto the screen (scaleFactor() screen pixels per canvas pixel). Elements anchored
// to an edge follow that edge; centred ones stay centred.
//
// Canvas coordinates: x right, y down, origin at the top-left. Screen coordinates (Input, Camera):
// x right, y up, origin at the bottom-left.
//
// Draw order: canvases by sortOrder (higher above), ties in creation order; inside a canvas the
// hierarchy order, depth first, so a child draws above its parent and a later sibling above an
// earlier one (see UiDrawList.h). A Canvas below another canvas is an ordinary part of that tree.
//
// Hiding: switching the canvas object off hides its tree; disabling the Canvas component hides it as
// well (it draws nothing and its buttons take no press).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Canvas : public ComponentOf<Canvas> {
public:
    int sortOrder = 0;

    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    // Canvas size for the current screen (1920x1080 for a 16:9 screen).
    static Vec2 canvasSize();
    // Screen pixels per canvas pixel.
    static float scaleFactor();
    // Screen point (bottom-left origin, y up) to canvas point (top-left origin, y down), and back.
    static Vec2 screenToCanvas(Vec2 screenPoint);
    static Vec2 canvasToScreen(Vec2 canvasPoint);

    // The outermost Canvas on the object or its ancestors, or nullptr when it is in no UI tree.
    static Canvas* rootCanvasOf(const GameObject& object);
    // Whether a UI element on this object is shown: the object is active in the hierarchy, not being
    // destroyed, and every Canvas on it and its ancestors is enabled. An object in no UI tree counts
    // as shown when it is active.
    static bool isShown(const GameObject& object);
};

}  // namespace eng
