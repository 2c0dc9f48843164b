#pragma once
// Easing curves for tweens: map the linear progress t in 0..1 to the eased progress (0 -> 0, 1 -> 1;
// OutBack overshoots past 1 before settling).
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InCubic, OutCubic, InOutCubic, OutBack };

float applyEase(Ease ease, float t);

}  // namespace eng
