#pragma once
// The mipmap chain of a one-channel image, made on the CPU: each level halves the one above (down to
// one texel; an odd edge keeps its last row or column in the average). The software GL builds mipmaps
// by rendering, which costs far more at start-up than these few milliseconds.
#include <cstdint>
#include <vector>

namespace host {

struct AlphaLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> texels;  // rows top to bottom, no padding
};

// The levels below `base` (width x height texels), largest first; empty for a 1 x 1 image.
std::vector<AlphaLevel> alphaMipmaps(const uint8_t* base, int width, int height);

}  // namespace host
