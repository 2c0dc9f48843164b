/*
 * One string holds the whole state: the notice counts as shown while text_ is non-empty. raise()
 * fills it, draw() measures and paints it for as long as it stays, and dismiss() empties it.
 */
#include "app/SaveDamageNotice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace host {

void SaveDamageNotice::raise(const std::filesystem::path& keptCopy) {
    if (keptCopy.empty()) return;
    text_ = "Your saved game could not be read completely. A copy was kept as " + keptCopy.string();
    eng::log::warning(text_);
}

bool SaveDamageNotice::dismiss() {
    // Read before the clear, because shown() looks at text_ itself.
    const bool was = shown();
    text_.clear();
    return was;
}

void SaveDamageNotice::draw(ImDrawList& list, const FontSet& fonts, int width, int height) const {
    if (!shown()) return;
    // Sizes are in units of a 1080-line screen: at 1440 lines s is 1.33 and the text 40 pixels,
    // and below 648 lines the floor of 0.6 holds it at 18.
    const float s = std::max(0.6f, float(height) / 1080.0f);
    const float size = 30 * s, hintSize = 24 * s, pad = 32 * s;
    const float wrap = std::min(float(width) - 2 * pad - 40 * s, 1100 * s);
    ImFont* font = fonts.pick(size);
    ImFont* hintFont = fonts.pick(hintSize);
    const char* hint = "Click or press Enter to continue";
    // Size and wrap must match the AddText below, or the box would not fit its lines.
    const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, wrap, text_.c_str());
    const ImVec2 h = hintFont->CalcTextSizeA(hintSize, FLT_MAX, 0, hint);
    const float boxW = std::max(t.x, h.x) + 2 * pad;
    const float boxH = t.y + h.y + 2 * pad + 20 * s;
    const ImVec2 min((float(width) - boxW) * 0.5f, float(height) * 0.12f);
    const ImVec2 max(min.x + boxW, min.y + boxH);
    list.AddRectFilled(min, max, IM_COL32(28, 20, 16, 240), 14 * s);
    list.AddRect(min, max, IM_COL32(255, 177, 0, 255), 14 * s, 0, 3 * s);
    list.AddText(font, size, ImVec2(min.x + pad, min.y + pad), IM_COL32(255, 255, 255, 255), text_.c_str(), nullptr,
                 wrap);
    list.AddText(hintFont, hintSize, ImVec2(min.x + pad, min.y + pad + t.y + 20 * s), IM_COL32(255, 205, 120, 255),
                 hint);
}

}  // namespace host
