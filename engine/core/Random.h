#pragma once
// The one seeded random source of the game; tests set the seed to get repeatable runs.
#include <cstdint>

namespace eng {

class Random {
public:
    static void setSeed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    static float range(float min, float max);
    // Uniform float in [0, 1].
    static float value();
};

}  // namespace eng
