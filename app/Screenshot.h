#pragma once
// Writes the current framebuffer (the frame just rendered, before the swap) to a PNG.
#include <string>

namespace host {

// Reads width x height pixels of the back buffer and writes them top row first. False with a
// message when the file could not be written.
bool writeScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace host
