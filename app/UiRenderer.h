#pragma once
// Draws the engine's UI (panels, sliders, labels, button looks) with ImGui draw lists, on top of the
// 3D view. Layout comes from the engine (collectUiDrawList): canvas rects are mapped to the window
// through the canvas scale, so a 1280x720 window shows the 1920x1080 reference layout at 2/3 size.
#include <imgui.h>

#include <span>
#include <string>
#include <vector>

#include "app/FontSet.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDrawList.h"

namespace host {

// Converts an engine colour (0..1 floats) to ImGui's packed colour, with an extra alpha factor.
ImU32 toImColor(const eng::Color& c, float alphaScale = 1);

// Draws colour runs laid out inside a screen rect (top-left origin) at `pixelSize` line height.
void drawTextBlock(ImDrawList& list, const FontSet& fonts, const std::vector<eng::TextRun>& runs, ImVec2 min,
                   ImVec2 max, float pixelSize, eng::TextAlign align, eng::TextVerticalAlign valign, bool wrap,
                   float alphaScale = 1, bool bold = false);

class UiRenderer {
public:
    explicit UiRenderer(const FontSet& fonts) : fonts_(fonts) {}
    // Draws the shown UI elements (the frame's collectUiDrawList()) into `list`.
    void draw(ImDrawList& list, std::span<const eng::UiDrawItem> items);
    size_t itemsLastFrame() const { return items_; }

private:
    void drawItem(ImDrawList& list, const eng::UiDrawItem& item);
    const FontSet& fonts_;
    size_t items_ = 0;
};

}  // namespace host
