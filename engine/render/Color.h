#pragma once
// An RGBA colour with components in 0..1.
#include <cstdint>

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f, alpha};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace eng
