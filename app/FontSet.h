#pragma once
// The fonts the host draws text with: DejaVu Sans (regular and bold) baked by ImGui at a few pixel
// sizes. Text is drawn with the smallest baked size at least as large as asked (scaled down a
// little), so it stays sharp at every canvas scale. Without the font files ImGui's built-in font
// stands in.
#include <imgui.h>

#include <string>
#include <vector>

namespace host {

class FontSet {
public:
    // Adds the fonts to `atlas`, before it is built. Needs no ImGui context, so it may run on a worker
    // thread while the window opens.
    void load(ImFontAtlas& atlas, const std::string& fontDir);
    // The font ImGui draws with unless told otherwise (io.FontDefault).
    ImFont* defaultFont() const { return default_; }
    // The font to draw text of `pixelSize` with.
    ImFont* pick(float pixelSize, bool bold = false) const;
    // The font world-space labels are drawn with, and its baked size.
    ImFont* worldFont() const { return world_; }
    float worldFontSize() const { return worldSize_; }
    bool usingFallback() const { return fallback_; }

private:
    struct Baked {
        float size;
        ImFont* font;
    };
    std::vector<Baked> regular_, bold_;
    ImFont* world_ = nullptr;
    ImFont* default_ = nullptr;
    float worldSize_ = 13;
    bool fallback_ = false;
};

}  // namespace host
