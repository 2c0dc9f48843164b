/*
 * Keeps a value inside a range by passing it through clamp on every change of the value, the range
 * or the rounding mode.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::clamp(float v) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    // NaN would pass through std::clamp, because its comparisons are false, so it becomes the low
    // end first.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding may step past a fractional end of the range; clamp once more.
    if (whole_) v = std::clamp(std::round(v), lo, hi);
    return v;
}

void Slider::setMinValue(float v) {
    min_ = v;
    value_ = clamp(value_);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    value_ = clamp(value_);
}

void Slider::setValue(float v) { value_ = clamp(v); }

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    value_ = clamp(value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing zero by zero.
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

}  // namespace eng
