/*
 * Reads the back buffer into memory, turns the rows over and hands them to stb as an RGB image;
 * error is set on the failing paths alone.
 */
#include "app/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <vector>

namespace host {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "empty frame";
        return false;
    }
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
    // Rows must be packed tightly to fit the buffer: with GL's default alignment of 4, a 101-pixel
    // row of 303 bytes would take 304.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; PNG's at the top.
    const size_t row = size_t(width) * 3;
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + size_t(height - 1 - y) * row, row, flipped.data() + size_t(y) * row);
    if (!stbi_write_png(path.c_str(), width, height, 3, flipped.data(), int(row))) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

}  // namespace host
