#pragma once
// The size of the screen in pixels. Headless it is 1920x1080; the host sets the window's size.
// Screen positions have their origin at the bottom-left corner, y up.
namespace eng {

class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

}  // namespace eng
