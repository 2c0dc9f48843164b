#pragma once
// Draws the scene's shapes (eng::Shape) with instancing: one mesh and one instance buffer per shape
// kind and detail level, so a store of thousands of shapes costs a handful of draw calls.
//
// Software rendering (llvmpipe) shades vertices on the calling thread, so the renderer keeps the
// vertex count down: shapes outside the view are left out, and round shapes use coarser meshes the
// smaller they appear on screen (the coarsest for goods a few pixels across, far down an aisle).
// It is fill-bound as well: opaque shapes are drawn nearest first within each mesh, so the depth test
// spares the pixels they hide.
//
// Lighting: one directional light plus a sky/ground ambient; unlit shapes show their flat colour.
// Shapes whose colour has alpha below 1 are drawn after the opaque ones, blended, farthest first.
// Highlighted shapes (an enabled outline on the object or an ancestor) get a rim in the outline's
// colour and a light tint.
//
// Axes: the engine's view and projection are left-handed and map straight to GL clip space; the
// meshes' outward faces then appear clockwise on screen, so the front face is GL_CW.
#include <epoxy/gl.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/GlProgram.h"
#include "app/ShapeMeshes.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Shape.h"

namespace host {

struct ShapeHighlight {
    bool on = false;
    eng::Color color;
    float width = 0;  // rim thickness in world units
};

class ShapeRenderer {
public:
    using Highlight = ShapeHighlight;
    ShapeRenderer() = default;
    ShapeRenderer(const ShapeRenderer&) = delete;
    ShapeRenderer& operator=(const ShapeRenderer&) = delete;
    ~ShapeRenderer();

    bool init(std::string& error);

    // Starts collecting a frame seen through `viewProjection` from `eye`; `focalPixels` is the
    // on-screen size in pixels of one world unit at distance one (screen height / (2 tan(fov / 2))).
    void begin(const eng::Mat4& viewProjection, const eng::Vec3& eye, float focalPixels);
    void add(const eng::Shape& shape, const eng::Mat4& objectWorld, const Highlight& highlight = {});
    void draw();

    size_t instanceCount() const;  // drawn this frame (after culling)
    size_t culledCount() const { return culled_; }
    size_t drawCallsLastFrame() const { return drawCalls_; }

private:
    struct Instance {
        float model[16];
        float color[4];
        float params[4];  // x: unlit, y: highlight amount
    };
    enum MeshId {
        kBox, kQuad,
        kCylinder0, kCylinder1, kCylinder2, kCylinder3,
        kSphere0, kSphere1, kSphere2, kSphere3,
        kHemisphere0, kHemisphere1, kHemisphere2, kHemisphere3,
        kMeshCount
    };
    struct Mesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
        GLsizei indexCount = 0;
        bool closed = true;  // has an inside: back faces can be culled
        std::vector<Instance> opaque, transparent, outline;
    };

    void upload(Mesh& mesh, const MeshData& data);
    static constexpr int kDetailLevels = 4;
    // Detail level 0 (finest) to kDetailLevels - 1 for a round shape of world radius `radius` at `centre`.
    int detailFor(const eng::Vec3& centre, float radius) const;
    bool visible(const eng::Vec3& centre, float radius) const;
    void push(MeshId mesh, const eng::Mat4& model, const eng::Shape& shape, const Highlight& highlight);
    void drawList(Mesh& mesh, std::vector<Instance>& list);
    void sortNearestFirst(std::vector<Instance>& list);

    GlProgram program_;
    GLint viewProjLoc_ = -1, lightDirLoc_ = -1, cameraLoc_ = -1;
    std::array<Mesh, kMeshCount> meshes_;
    eng::Mat4 viewProj_{1.0f};
    std::array<eng::Vec4, 6> planes_{};
    eng::Vec3 eye_{0, 0, 0};
    float focalPixels_ = 600;
    size_t drawCalls_ = 0;
    size_t culled_ = 0;
    std::vector<std::pair<float, uint32_t>> order_;  // scratch for sorting
    std::vector<Instance> sorted_;
};

}  // namespace host
