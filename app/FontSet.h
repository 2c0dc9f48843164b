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
    // Adds the fonts to ImGui's atlas; call before the atlas is built (before the first frame).
    void load(ImGuiIO& io, const std::string& fontDir);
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
    float worldSize_ = 13;
    bool fallback_ = false;
};

}  // namespace host
