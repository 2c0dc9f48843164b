/*
 * Collects glyph quads in world space on the CPU and draws them in one call. init must succeed
 * first, since add needs the font set and draw the program and texture made there. For each frame,
 * clear empties the list, add appends a label's quads and draw uploads the lot; draw leaves the
 * list filled, so without clear the old labels would appear again.
 */
#include "app/WorldTextRenderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <algorithm>
#include <cstddef>

#include "app/AlphaMipmaps.h"
#include "app/TextLayout.h"
#include "app/UiRenderer.h"

namespace host {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The coverage sits in the red channel and arrives as alpha through the swizzle set in init.
// Fragments below 0.02 are dropped, as blending them would hardly show.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float a = texture(uAtlas, vUv).a * vColor.a;
    if (a < 0.02) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace

// Needs the GL context to be current still. Names stay 0 until init creates them, so a renderer
// that was never set up deletes nothing here.
WorldTextRenderer::~WorldTextRenderer() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool WorldTextRenderer::init(const FontSet& fonts, std::string& error) {
    // Only the address is kept, so the font set must outlive the renderer's use of it.
    fonts_ = &fonts;
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    viewProjLoc_ = program_.uniform("uViewProj");

    // ImGui's atlas owns these pixels: GL copies them and nothing is freed here.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The labels read coverage alone: one channel, a quarter of the texels to upload and minify,
    // read back as white with that alpha.
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed without padding. With GL's default alignment of 4, a level 6 texels wide
    // would be read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    const std::vector<AlphaLevel> levels = alphaMipmaps(pixels, w, h);
    // The atlas itself is level 0, so levels[0] becomes level 1. No maximum level is set, so the
    // mipmap filter below needs a chain that runs down to 1x1.
    for (size_t i = 0; i < levels.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_R8, levels[i].width, levels[i].height, 0, GL_RED,
                     GL_UNSIGNED_BYTE, levels[i].texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    // Normalised: the packed colour's bytes reach the shader as 0 to 1, with 255 giving 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
    return true;
}

void WorldTextRenderer::add(const eng::Text3D& label, const eng::Mat4& world, const eng::Vec3& cameraPosition) {
    const eng::Vec3 origin(world[3]);
    // The distance is taken to the label's origin, the translation column of `world`, not to its
    // nearest glyph.
    if (glm::distance(origin, cameraPosition) > maxDistance || label.text().empty()) return;
    ImFont* font = fonts_->worldFont();
    const float size = fonts_->worldFontSize();
    // A line is `size` font pixels high, so it comes out characterSize world units high: 0.1 at
    // size 50 gives k = 0.002, and 50 * 0.002 = 0.1.
    const float k = label.characterSize / size;  // world units per font pixel
    // Glyph boxes and advances are stored for the font's own FontSize; this brings them to `size`,
    // the scale in which the lines were measured.
    const float glyphScale = size / font->FontSize;
    auto measure = [&](std::string_view ch) {
        return font->CalcTextSizeA(size, FLT_MAX, 0, ch.data(), ch.data() + ch.size()).x;
    };
    const std::vector<TextLine> lines = layoutText(label.runs(), measure, 0, false);
    const float blockHeight = size * float(lines.size());
    float y = 0;  // text space: font pixels, y down from the block's top
    // The label's origin is the anchor: two centred lines of 50 run from -50 to 50.
    if (label.verticalAlign == eng::TextVerticalAlign::Middle) y = -blockHeight * 0.5f;
    if (label.verticalAlign == eng::TextVerticalAlign::Bottom) y = -blockHeight;

    // Text space counts y downwards and the label's local space upwards, hence the minus sign.
    auto corner = [&](float tx, float ty) { return eng::Vec3(world * eng::Vec4(tx * k, -ty * k, 0, 1)); };
    for (const TextLine& line : lines) {
        float x0 = 0;
        if (label.align == eng::TextAlign::Center) x0 = -line.width * 0.5f;
        if (label.align == eng::TextAlign::Right) x0 = -line.width;
        for (const TextPiece& piece : line.pieces) {
            const uint32_t color = toImColor(piece.color);
            float pen = x0 + piece.x;
            const char* s = piece.text.data();
            const char* end = s + piece.text.size();
            while (s < end) {
                unsigned int c = 0;
                s += ImTextCharFromUtf8(&c, s, end);
                const ImFontGlyph* g = font->FindGlyph(ImWchar(c));
                if (!g) continue;
                // Blank glyphs such as the space get no quad but still move the pen.
                if (g->Visible) {
                    const float gx0 = pen + g->X0 * glyphScale, gx1 = pen + g->X1 * glyphScale;
                    const float gy0 = y + g->Y0 * glyphScale, gy1 = y + g->Y1 * glyphScale;
                    const eng::Vec3 a = corner(gx0, gy0), b = corner(gx1, gy0), cc = corner(gx1, gy1),
                                    d = corner(gx0, gy1);
                    const Vertex va{a.x, a.y, a.z, g->U0, g->V0, color}, vb{b.x, b.y, b.z, g->U1, g->V0, color},
                        vc{cc.x, cc.y, cc.z, g->U1, g->V1, color}, vd{d.x, d.y, d.z, g->U0, g->V1, color};
                    // The corners run clockwise from the top left, and both triangles keep that
                    // order, which draw relies on for culling. glyphCount depends on there being
                    // six vertices per glyph.
                    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
                }
                pen += g->AdvanceX * glyphScale;
            }
        }
        y += size;
    }
}

void WorldTextRenderer::draw(const eng::Mat4& view, const eng::Mat4& projection) {
    if (vertices_.empty()) return;
    program_.use();
    const eng::Mat4 viewProj = projection * view;
    glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(program_.uniform("uAtlas"), 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // New storage on each upload lets the driver avoid waiting for a draw that still reads the old
    // contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so the clear parts of a quad cannot hide what is drawn
    // later. Whatever should hide a label must already be in the depth buffer.
    glDepthMask(GL_FALSE);
    // A label is printed on one side: seen from behind it would read mirrored, and the depth pull
    // below would let it show through the thin board it sits on.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Labels usually lie on a board: pull them forward so they win over the surface they sit on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values bring the compared depth nearer, by a part that grows with the slope and a
    // constant one; the label's place on screen does not change.
    glPolygonOffset(-1.0f, -4.0f);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // glClear obeys this mask too, so leaving it off would make the next depth clear do nothing.
    // Depth testing and the clockwise front face stay set after this call.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace host
