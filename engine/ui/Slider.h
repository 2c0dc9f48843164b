#pragma once
// Slider: a bar showing a value within a range (loading bars, the level bar).
//
// The value always lies within [minValue, maxValue] (when min is above max, within [max, min]):
// setting it clamps it, and changing either end of the range clamps the current value again. With
// wholeNumbers the value is also rounded to the nearest whole number (halves away from zero).
//
// Look: the host fills the element's rect with backgroundColor, then its left part, in proportion to
// normalizedValue(), with fillColor. The player cannot drag it; only code sets the value.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

class Slider : public ComponentOf<Slider> {
public:
    Slider() = default;
    Slider(float minValue, float maxValue, float value = 0) : min_(minValue), max_(maxValue) { setValue(value); }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return whole_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setValue(float v);
    void setWholeNumbers(bool whole);

    // (value - min) / (max - min); 0 for an empty range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    Color fillColor{0.2f, 0.75f, 0.3f, 1};
    Color backgroundColor{0.15f, 0.15f, 0.15f, 0.8f};
    float cornerRadius = 0;

private:
    float clamp(float v) const;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

}  // namespace eng
