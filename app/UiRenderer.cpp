/*
 * Turns UI items into ImGui draw commands in the order given, so later items cover earlier ones.
 * Within an item the slider's track and fill come first, then the panel or the button's tint, and
 * the text last, on top. Rect corners go through toWindow, while radii and font sizes are lengths
 * and are multiplied by the item's scale and the canvas scale instead.
 */
#include "app/UiRenderer.h"

#include <algorithm>

#include "app/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace host {
namespace {

// Canvas point (top-left origin, y down) to window pixel (top-left origin, y down).
ImVec2 toWindow(eng::Vec2 canvasPoint) {
    // Screen points count y up from the bottom edge, so it is flipped here: in a window 720 pixels
    // high, 700 becomes 20.
    const eng::Vec2 s = eng::Canvas::canvasToScreen(canvasPoint);
    return {s.x, float(eng::Screen::height()) - s.y};
}

// The button a caption belongs to: on its own object or the nearest ancestor (as clicks pass).
const eng::Button* owningButton(const eng::UiDrawItem& item) {
    if (item.button) return item.button;
    for (const eng::Transform* t = item.object->transform().parent(); t; t = t->parent()) {
        // The nearest Button ends the search even when disabled; the caption then counts as having
        // none and is not dimmed.
        if (const eng::Button* b = t->gameObject().getComponent<eng::Button>()) return b->enabled() ? b : nullptr;
        // Tested after the lookup, so a Button on the canvas object itself still counts.
        if (&t->gameObject() == &item.canvas->gameObject()) break;
    }
    return nullptr;
}

}  // namespace

// Alpha is clamped after scaling: 1.5 at a scale of 0.5 gives 0.75, not 0.5.
ImU32 toImColor(const eng::Color& c, float alphaScale) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f),
                                                 std::clamp(c.a * alphaScale, 0.0f, 1.0f)));
}

void drawTextBlock(ImDrawList& list, const FontSet& fonts, const std::vector<eng::TextRun>& runs, ImVec2 min,
                   ImVec2 max, float pixelSize, eng::TextAlign align, eng::TextVerticalAlign valign, bool wrap,
                   float alphaScale, bool bold) {
    if (pixelSize < 1 || runs.empty()) return;
    ImFont* font = fonts.pick(pixelSize, bold);
    // Measures with the font and size used for drawing, so line breaks and alignment fit the drawn
    // glyphs.
    auto measure = [&](std::string_view ch) {
        return font->CalcTextSizeA(pixelSize, FLT_MAX, 0, ch.data(), ch.data() + ch.size()).x;
    };
    const float width = max.x - min.x;
    const std::vector<TextLine> lines = layoutText(runs, measure, width, wrap);
    const float blockHeight = pixelSize * float(lines.size());
    float y = min.y;
    // Two lines of 20 pixels in a rect from 100 to 200 start at (100 + 200 - 40) / 2 = 130. A
    // block taller than the rect sticks out equally above and below.
    if (valign == eng::TextVerticalAlign::Middle) y = (min.y + max.y - blockHeight) * 0.5f;
    if (valign == eng::TextVerticalAlign::Bottom) y = max.y - blockHeight;
    for (const TextLine& line : lines) {
        float x = min.x;
        if (align == eng::TextAlign::Center) x = (min.x + max.x - line.width) * 0.5f;
        if (align == eng::TextAlign::Right) x = max.x - line.width;
        // Only the drawn position is rounded down to whole pixels; x and y keep their fractions,
        // so the rounding does not add up from line to line.
        for (const TextPiece& p : line.pieces)
            list.AddText(font, pixelSize, ImVec2(std::floor(x + p.x), std::floor(y)), toImColor(p.color, alphaScale),
                         p.text.data(), p.text.data() + p.text.size());
        y += pixelSize;
    }
}

void UiRenderer::draw(ImDrawList& list, std::span<const eng::UiDrawItem> items) {
    items_ = items.size();
    for (const eng::UiDrawItem& item : items) drawItem(list, item);
}

void UiRenderer::drawItem(ImDrawList& list, const eng::UiDrawItem& item) {
    const float canvasScale = eng::Canvas::scaleFactor();
    const ImVec2 min = toWindow({item.rect.x, item.rect.y});
    const ImVec2 max = toWindow({item.rect.right(), item.rect.bottom()});
    // Corner radii follow the smaller scale: an item stretched 2 by 1 keeps the radius for 1.
    const float uniform = std::min(item.scale.x, item.scale.y);

    if (const eng::Slider* s = item.slider) {
        const float r = s->cornerRadius * uniform * canvasScale;
        list.AddRectFilled(min, max, toImColor(s->backgroundColor), r);
        // The clamp keeps the fill inside the track: at 0.25 a track from 100 to 300 is filled up
        // to 150.
        const float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
        if (t > 0) list.AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * t, max.y), toImColor(s->fillColor), r);
    }
    if (item.panel) {
        const float r = item.panel->cornerRadius * uniform * canvasScale;
        list.AddRectFilled(min, max, toImColor(item.fillColor()), r);
    } else if (item.button && item.button->interactable) {
        // A button without a panel of its own still shows that it is under the pointer.
        if (item.button->held())
            list.AddRectFilled(min, max, IM_COL32(0, 0, 0, 40), 6 * canvasScale);
        else if (item.button->hovered())
            list.AddRectFilled(min, max, IM_COL32(255, 255, 255, 30), 6 * canvasScale);
    }
    if (const eng::Text* text = item.text) {
        const eng::Button* button = owningButton(item);
        const float alpha = button && !button->interactable ? 0.5f : 1.0f;
        // Letters follow the vertical scale alone; a horizontal stretch only widens the room for
        // wrapping.
        drawTextBlock(list, fonts_, text->runs(), min, max, text->fontSize * item.scale.y * canvasScale, text->align,
                      text->verticalAlign, text->wrap, alpha);
    }
}

}  // namespace host
