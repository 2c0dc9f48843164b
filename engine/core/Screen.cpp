/*
 * Keeps one process-wide screen size that setSize() replaces, raising each side below 1 to 1
 * pixel.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace eng {
namespace {
int gWidth = 1920;
int gHeight = 1080;
}  // namespace
int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::setSize(int width, int height) {
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}
}  // namespace eng
