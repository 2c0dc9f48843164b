#pragma once
// One finger on the screen, as the input service reports it for the current frame.
#include "engine/core/Math.h"

namespace eng {

// Began: only on the touch's first frame. Moved / Stationary: each later frame while the finger is
// down, by whether its position changed since the previous frame. Ended: on the frame the finger is
// lifted; the frame after, the touch is gone. Canceled: the host lost the finger (focus lost, window
// closed); it is gone the frame after, as for Ended.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Ended;
    Vec2 position{0, 0};       // screen pixels, origin at the bottom-left, y up
    Vec2 deltaPosition{0, 0};  // change of position since the previous frame
};

const char* touchPhaseName(TouchPhase phase);

}  // namespace eng
