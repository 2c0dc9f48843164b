/*
 * Collects a frame's shapes as instances and draws them with one instanced call per mesh and pass.
 * init() uploads the meshes once; after that each frame runs begin(), then add() for each shape,
 * then draw(). begin() sets the camera and frustum that add() uses to cull a shape and choose its
 * detail level, and push() files the result in the mesh's opaque, transparent or outline list.
 * draw() goes through those lists in that order. The lists stay filled until the next begin(), so
 * the counts can still be read after drawing.
 */
#include "app/ShapeRenderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>

namespace host {
namespace {

// A mat4 attribute takes four locations, 2 to 5, which is why the colour sits at 6. Dividing the
// normal by the squared scale and then applying the model leaves rotation times inverse scale:
// with scale (2, 1, 1), (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0). The floor of 1e-12
// avoids dividing by zero on a flattened axis.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vParams;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale the normal matrix is model * scale^-2.
    vec3 s = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                  dot(iModel[2].xyz, iModel[2].xyz));
    vNormal = mat3(iModel) * (aNormal / max(s, vec3(1e-12)));
    vWorld = world.xyz;
    vColor = iColor;
    vParams = iParams;
    gl_Position = uViewProj * world;
}
)";

// vParams.x marks an unlit shape, whose colour passes through unchanged, as it does for the
// outline rims; vParams.y switches the highlight on. uLightDir points towards the light, since a
// surface facing along it is the brightest.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vParams;
uniform vec3 uLightDir;
uniform vec3 uCamera;
out vec4 fragColor;
void main() {
    vec3 base = vColor.rgb;
    if (vParams.x > 0.5) {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // two-sided quads
    float diffuse = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(vec3(0.36, 0.35, 0.34), vec3(0.50, 0.52, 0.56), n.y * 0.5 + 0.5);
    // A soft fill from the side away from the sun, so that faces turned from it (half of every
    // room, and the goods on half of the shelves) keep their colour instead of sinking into grey.
    float fill = max(dot(n, normalize(vec3(-0.7, 0.2, 0.68))), 0.0);
    vec3 lit = base * (ambient + diffuse * vec3(0.62, 0.60, 0.56) + fill * vec3(0.27, 0.27, 0.28));
    // A faint rim so highlighted objects stand out from their neighbours.
    if (vParams.y > 0.0) {
        vec3 toEye = normalize(uCamera - vWorld);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
        lit = mix(lit, vec3(1.0, 0.93, 0.6), 0.18 * vParams.y) + rim * 0.35 * vParams.y;
    }
    fragColor = vec4(lit, vColor.a);
}
)";

// 16 floats of matrix, 4 of colour and 4 of parameters make 96 bytes. The assertion in upload()
// ties this to Instance, so a new field needs a change here and in the attribute setup.
constexpr size_t kStride = sizeof(float) * 24;

}  // namespace

// The GL context must still be current here. Buffer names that are still 0 are ignored by
// glDeleteBuffers.
ShapeRenderer::~ShapeRenderer() {
    for (Mesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        GLuint buffers[3] = {m.vertexBuffer, m.indexBuffer, m.instanceBuffer};
        glDeleteBuffers(3, buffers);
    }
}

bool ShapeRenderer::init(std::string& error) {
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    viewProjLoc_ = program_.uniform("uViewProj");
    lightDirLoc_ = program_.uniform("uLightDir");
    cameraLoc_ = program_.uniform("uCamera");
    upload(meshes_[kBox], makeBoxMesh());
    upload(meshes_[kQuad], makeQuadMesh());
    meshes_[kQuad].closed = false;
    // Level 0 is the finest. Cylinder and hemisphere share the segment count of a level, so the
    // rims of a capsule's parts meet vertex to vertex; the hemisphere takes half the sphere's
    // rings, rounded up (7, 4, 2, 2).
    const int segments[kDetailLevels] = {28, 12, 7, 5};
    const int rings[kDetailLevels] = {14, 7, 4, 3};
    for (int lod = 0; lod < kDetailLevels; ++lod) {
        upload(meshes_[kCylinder0 + lod], makeCylinderMesh(segments[lod]));
        upload(meshes_[kSphere0 + lod], makeSphereMesh(rings[lod], segments[lod]));
        upload(meshes_[kHemisphere0 + lod], makeHemisphereMesh((rings[lod] + 1) / 2, segments[lod]));
    }
    return true;
}

// Records the whole vertex layout in the mesh's vertex array, so that drawing needs no more than
// binding it. The per-instance buffer gets its name and layout here but no storage; drawList()
// supplies that.
void ShapeRenderer::upload(Mesh& mesh, const MeshData& data) {
    static_assert(sizeof(Instance) == kStride);
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glGenBuffers(1, &mesh.indexBuffer);
    // The vertex array remembers this binding, so it must be made while the array is bound. The
    // GL_ARRAY_BUFFER binding is instead captured by each glVertexAttribPointer call, hence the
    // instance buffer is bound before the loop below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    mesh.indexCount = GLsizei(data.indices.size());
    glGenBuffers(1, &mesh.instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    for (int i = 0; i < 6; ++i) {  // 4 matrix columns, colour, params
        const GLuint loc = GLuint(2 + i);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, kStride, (void*)(sizeof(float) * 4 * size_t(i)));
        // A divisor of 1 advances the attribute once per instance rather than once per vertex.
        glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
}

void ShapeRenderer::begin(const eng::Mat4& viewProjection, const eng::Vec3& eye, float focalPixels) {
    for (Mesh& m : meshes_) {
        m.opaque.clear();
        m.transparent.clear();
        m.outline.clear();
    }
    viewProj_ = viewProjection;
    eye_ = eye;
    focalPixels_ = focalPixels;
    culled_ = 0;
    // Frustum planes from the rows of the clip matrix (clip z in -w..w): ax + by + cz + d >= 0 inside.
    const eng::Mat4 t = glm::transpose(viewProjection);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals the plane equation gives a distance in world units, which visible() can
    // compare with a radius.
    for (eng::Vec4& p : planes_) p /= glm::length(eng::Vec3(p));
}

// Rejects a sphere that lies wholly outside one plane. One near a frustum corner can pass without
// being in view, which costs a little drawing but loses nothing.
bool ShapeRenderer::visible(const eng::Vec3& c, float radius) const {
    for (const eng::Vec4& p : planes_)
        if (glm::dot(eng::Vec3(p), c) + p.w < -radius) return false;
    return true;
}

int ShapeRenderer::detailFor(const eng::Vec3& centre, float radius) const {
    // The floor avoids dividing by zero when the eye is at the centre.
    const float distance = std::max(1e-3f, glm::length(centre - eye_));
    // Approximate radius on screen: 0.5 at distance 10 with a focal length of 1000 pixels gives
    // 50, hence level 1; at distance 5 it gives 100 and level 0.
    const float pixels = radius / distance * focalPixels_;
    return pixels > 70 ? 0 : pixels > 18 ? 1 : pixels > 7 ? 2 : 3;
}

// Counts instances, not shapes: a capsule with a body adds three. Rims and culled shapes are left
// out.
size_t ShapeRenderer::instanceCount() const {
    size_t n = 0;
    for (const Mesh& m : meshes_) n += m.opaque.size() + m.transparent.size();
    return n;
}

// Files one instance under its mesh: alpha below 0.999 goes to the blended list, the rest to the
// opaque one. A highlighted closed mesh also gets a rim instance, which is opaque even when the
// shape is not.
void ShapeRenderer::push(MeshId id, const eng::Mat4& model, const eng::Shape& shape, const Highlight& highlight) {
    Mesh& mesh = meshes_[id];
    Instance inst;
    std::memcpy(inst.model, glm::value_ptr(model), sizeof inst.model);
    const eng::Color& color = shape.color;
    inst.color[0] = color.r;
    inst.color[1] = color.g;
    inst.color[2] = color.b;
    inst.color[3] = color.a;
    inst.params[0] = shape.unlit ? 1.0f : 0.0f;
    inst.params[1] = highlight.on ? 1.0f : 0.0f;
    inst.params[2] = inst.params[3] = 0;
    (color.a < 0.999f ? mesh.transparent : mesh.opaque).push_back(inst);
    if (highlight.on && mesh.closed) {
        // The rim: the shape grown by the outline width on every side, drawn inside out.
        eng::Mat4 hull = model;
        for (int axis = 0; axis < 3; ++axis) {
            // A column's length is the shape's world size along that axis, because the box,
            // cylinder and sphere meshes span 1. With extent 2 and width 0.1 the factor is 2.2 / 2
            // = 1.1, which adds 0.1 on each side. Axes of almost no length are left alone to avoid
            // dividing by zero.
            const float extent = glm::length(eng::Vec3(model[axis]));
            if (extent > 1e-5f) hull[axis] *= (extent + 2 * highlight.width) / extent;
        }
        Instance rim = inst;
        std::memcpy(rim.model, glm::value_ptr(hull), sizeof rim.model);
        rim.color[0] = highlight.color.r;
        rim.color[1] = highlight.color.g;
        rim.color[2] = highlight.color.b;
        rim.color[3] = 1;
        // Marks the rim as unlit, so that its colour is drawn flat.
        rim.params[0] = 1;
        mesh.outline.push_back(rim);
    }
}

void ShapeRenderer::add(const eng::Shape& shape, const eng::Mat4& objectWorld, const Highlight& highlight) {
    const eng::Vec3 size = shape.size;
    // Translating in the object's own axes makes the offset turn and scale with the object.
    const eng::Mat4 placed = glm::translate(objectWorld, shape.offset);
    eng::Vec3 local = size;  // the unit mesh's scale
    if (shape.kind == eng::ShapeKind::Sphere) local = eng::Vec3(size.x);
    if (shape.kind == eng::ShapeKind::Cylinder || shape.kind == eng::ShapeKind::Capsule)
        local = {size.x, size.y, size.x};
    // The zero depth serves the culling radius. The quad is pushed with a depth of 1 instead, as a
    // zero column would reduce its normal to nothing in the vertex shader.
    if (shape.kind == eng::ShapeKind::Quad) local = {size.x, size.y, 0};
    const eng::Mat4 model = glm::scale(placed, local);
    // Bounding sphere of the scaled unit shape (half the diagonal of its box) for culling.
    const eng::Vec3 centre(model[3]);
    // A box of 2 x 2 x 1 gives 0.5 * sqrt(4 + 4 + 1) = 1.5. The outline width is added so that a
    // rim still in view is not culled with its shape.
    const float radius = 0.5f * std::sqrt(glm::dot(eng::Vec3(model[0]), eng::Vec3(model[0])) +
                                          glm::dot(eng::Vec3(model[1]), eng::Vec3(model[1])) +
                                          glm::dot(eng::Vec3(model[2]), eng::Vec3(model[2]))) +
                         (highlight.on ? highlight.width : 0.0f);
    if (!visible(centre, radius)) {
        ++culled_;
        return;
    }
    const int lod = detailFor(centre, radius);
    switch (shape.kind) {
    case eng::ShapeKind::Box:
        push(kBox, model, shape, highlight);
        break;
    case eng::ShapeKind::Quad:
        push(kQuad, glm::scale(placed, {size.x, size.y, 1}), shape, highlight);
        break;
    case eng::ShapeKind::Cylinder:
        push(MeshId(kCylinder0 + lod), model, shape, highlight);
        break;
    case eng::ShapeKind::Sphere:
        push(MeshId(kSphere0 + lod), model, shape, highlight);
        break;
    case eng::ShapeKind::Capsule: {
        // A cylinder between two half spheres; a capsule shorter than its diameter is a sphere.
        const float d = size.x;
        // size.y is the full height, caps included: with size.x = 1 and size.y = 3 the cylinder is
        // 2 high, the caps are centred at +1 and -1, and the ends reach 1.5 either way.
        const float body = std::max(0.0f, size.y - d);
        if (body <= 0) {
            push(MeshId(kSphere0 + lod), glm::scale(placed, eng::Vec3(d)), shape, highlight);
            break;
        }
        push(MeshId(kCylinder0 + lod), glm::scale(placed, {d, body, d}), shape, highlight);
        const eng::Mat4 top = glm::translate(placed, {0, body * 0.5f, 0});
        // The lower cap is the upper one turned over (a rotation, so its faces keep their winding).
        const eng::Mat4 bottom = glm::rotate(glm::translate(placed, {0, -body * 0.5f, 0}), glm::pi<float>(),
                                             eng::Vec3(1, 0, 0));
        push(MeshId(kHemisphere0 + lod), glm::scale(top, eng::Vec3(d)), shape, highlight);
        push(MeshId(kHemisphere0 + lod), glm::scale(bottom, eng::Vec3(d)), shape, highlight);
        break;
    }
    }
}

// Replaces the instance buffer's whole store each time, so one mesh can draw its three lists in
// turn; earlier draws keep the data they were issued with. Instances are drawn in list order,
// which is what makes the sorting effective.
void ShapeRenderer::drawList(Mesh& mesh, std::vector<Instance>& list) {
    if (list.empty()) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.size() * sizeof(Instance)), list.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(list.size()));
    ++drawCalls_;
}

// Drawing near shapes first lets the depth test reject hidden fragments behind them. Sorting small
// pairs of squared distance and index avoids moving 96-byte instances about, and the swap keeps
// both vectors' storage for later calls.
void ShapeRenderer::sortNearestFirst(std::vector<Instance>& list) {
    if (list.size() < 2) return;
    order_.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        // Elements 12 to 14 of the column-major matrix are its translation.
        const eng::Vec3 d = eng::Vec3(list[i].model[12], list[i].model[13], list[i].model[14]) - eye_;
        order_.emplace_back(glm::dot(d, d), uint32_t(i));
    }
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    for (const auto& [distance, i] : order_) sorted_.push_back(list[i]);
    list.swap(sorted_);
}

void ShapeRenderer::draw() {
    drawCalls_ = 0;
    // The program must be in use before the uniforms are set, as glUniform calls act on the
    // current program.
    program_.use();
    glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj_));
    const eng::Vec3 light = glm::normalize(eng::Vec3(0.35f, 1.0f, -0.45f));
    glUniform3fv(lightDirLoc_, 1, glm::value_ptr(light));
    glUniform3fv(cameraLoc_, 1, glm::value_ptr(eye_));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The meshes wind counter-clockwise seen from outside in right-handed axes. Clockwise is the
    // front here, which fits a view projection that mirrors them; with one that does not, culling
    // would remove the outer faces.
    glFrontFace(GL_CW);
    for (Mesh& m : meshes_) {
        if (m.closed) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        sortNearestFirst(m.opaque);
        drawList(m, m.opaque);
    }
    // Rims: only the back faces of the grown shapes, so the object itself stays in front.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (Mesh& m : meshes_) drawList(m, m.outline);
    // Culls back faces again for the transparent pass, which just turns culling on or off.
    glCullFace(GL_BACK);

    // Transparent shapes, farthest first within each kind, without writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque shapes still hide transparent ones behind them, while
    // transparent shapes do not block each other.
    glDepthMask(GL_FALSE);
    for (Mesh& m : meshes_) {
        if (m.transparent.empty()) continue;
        auto dist = [&](const Instance& i) {
            const eng::Vec3 p(i.model[12], i.model[13], i.model[14]);
            return glm::dot(p - eye_, p - eye_);
        };
        // Blending depends on order, so the farthest must come first; the meshes themselves are
        // still drawn one after another.
        std::sort(m.transparent.begin(), m.transparent.end(),
                  [&](const Instance& a, const Instance& b) { return dist(a) > dist(b); });
        if (m.closed) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
        drawList(m, m.transparent);
    }
    // Depth writes must be on again before the next depth clear, because glClear obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace host
