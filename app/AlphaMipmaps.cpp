/*
 * Box-filters an 8-bit image again and again, each pass reading the level that the pass before it
 * stored.
 */
#include "app/AlphaMipmaps.h"

#include <algorithm>

namespace host {

std::vector<AlphaLevel> alphaMipmaps(const uint8_t* base, int width, int height) {
    std::vector<AlphaLevel> levels;
    const uint8_t* src = base;
    int w = width, h = height;
    while (w > 1 || h > 1) {
        AlphaLevel next;
        next.width = std::max(1, w / 2);
        next.height = std::max(1, h / 2);
        next.texels.resize(size_t(next.width) * size_t(next.height));
        for (int y = 0; y < next.height; ++y) {
            // The clamp matters once a side is 1: both indices become 0 and the same texels count
            // twice, so 4 x 1 still goes to 2 x 1, then 1 x 1.
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < next.width; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                const int sum = src[y0 * w + x0] + src[y0 * w + x1] + src[y1 * w + x0] + src[y1 * w + x1];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, and four times 255 stays 255.
                next.texels[size_t(y) * size_t(next.width) + size_t(x)] = uint8_t((sum + 2) / 4);
            }
        }
        levels.push_back(std::move(next));
        // Taken from the stored level, because next has been moved from.
        src = levels.back().texels.data();
        w = levels.back().width;
        h = levels.back().height;
    }
    return levels;
}

}  // namespace host
