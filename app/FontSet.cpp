#include "app/FontSet.h"

#include <filesystem>

namespace host {
namespace {

// Basic Latin, Latin-1, general punctuation (dashes, quotes, ellipsis) and the euro sign.
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};

ImFont* addFont(ImFontAtlas& atlas, const std::string& path, float size) {
    ImFontConfig config;
    // Large sizes need no horizontal oversampling; it would only grow the atlas.
    config.OversampleH = size < 30 ? 2 : 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    return atlas.AddFontFromFileTTF(path.c_str(), size, &config, kRanges);
}

}  // namespace

void FontSet::load(ImFontAtlas& atlas, const std::string& fontDir) {
    const std::string regular = fontDir + "/DejaVuSans.ttf";
    const std::string bold = fontDir + "/DejaVuSans-Bold.ttf";
    // Padding keeps neighbouring glyphs apart in the mipmaps of the world-label texture.
    atlas.TexGlyphPadding = 2;
    if (!std::filesystem::exists(regular)) {
        fallback_ = true;
        ImFont* f = atlas.AddFontDefault();
        regular_.push_back({13, f});
        world_ = f;
        return;
    }
    for (float s : {15.0f, 20.0f, 26.0f, 34.0f, 46.0f, 62.0f, 84.0f})
        if (ImFont* f = addFont(atlas, regular, s)) regular_.push_back({s, f});
    const bool haveBold = std::filesystem::exists(bold);
    for (float s : {20.0f, 30.0f, 46.0f, 72.0f})
        if (ImFont* f = addFont(atlas, haveBold ? bold : regular, s)) bold_.push_back({s, f});
    // World labels: one bold size, minified by mipmaps with distance.
    worldSize_ = 72;
    world_ = bold_.empty() ? regular_.back().font : bold_.back().font;
    default_ = regular_.empty() ? nullptr : regular_[1].font;
}

ImFont* FontSet::pick(float pixelSize, bool bold) const {
    const std::vector<Baked>& list = bold && !bold_.empty() ? bold_ : regular_;
    if (list.empty()) return ImGui::GetFont();
    for (const Baked& b : list)
        if (b.size >= pixelSize * 0.97f) return b.font;
    return list.back().font;
}

}  // namespace host
