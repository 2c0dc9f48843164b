#pragma once
// Draws world-space labels (eng::Text3D) into the 3D scene: one textured quad per glyph of the
// bold world font, in the label object's local x-y plane, depth-tested so shelves hide the tags
// behind them. The glyphs come from ImGui's font atlas, copied into a mipmapped texture so small,
// distant labels stay smooth.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "app/FontSet.h"
#include "app/GlProgram.h"
#include "engine/core/Math.h"
#include "engine/ui/Text3D.h"

namespace host {

class WorldTextRenderer {
public:
    WorldTextRenderer() = default;
    WorldTextRenderer(const WorldTextRenderer&) = delete;
    WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;
    ~WorldTextRenderer();

    // After the font atlas is built.
    bool init(const FontSet& fonts, std::string& error);
    void clear() { vertices_.clear(); }
    void add(const eng::Text3D& label, const eng::Mat4& objectWorld, const eng::Vec3& cameraPosition);
    void draw(const eng::Mat4& view, const eng::Mat4& projection);
    size_t glyphCount() const { return vertices_.size() / 6; }

    // Labels farther than this from the camera are not drawn (they would be a few pixels tall).
    float maxDistance = 40.0f;

private:
    struct Vertex {
        float x, y, z, u, v;
        uint32_t color;
    };
    const FontSet* fonts_ = nullptr;
    GlProgram program_;
    GLint viewProjLoc_ = -1;
    GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace host
