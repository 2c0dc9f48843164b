/*
 * Draws share one generator that starts from a fixed seed, so the same calls in the same order
 * give the same results.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(12345);
    return g;
}
}  // namespace

void Random::setSeed(uint64_t seed) { generator().seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes its upper bound: range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(generator());
}

float Random::value() { return range(0.0f, 1.0f); }
}  // namespace eng
