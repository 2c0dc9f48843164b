/*
 * Builds each unit mesh from vertices with outward normals and triangles joined by index. The
 * builders need not get the corner order right: they pass addTriangle() a rough outward direction
 * and it settles the winding. Vertices are shared where shading is smooth and repeated where it
 * has an edge or a seam. Sphere and hemisphere come from one function, sphereCap(), and differ in
 * how far down it goes.
 */
#include "app/ShapeMeshes.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

using eng::Vec3;

// Appends triangle indices so that each one faces along `outward`, whatever order they came in.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    const Vec3& pa = m.vertices[a].position;
    const Vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    // A negative dot product means the face looks inwards; swapping two corners turns it round.
    // The direction need only lie on the right side of the triangle.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

}  // namespace

MeshData makeBoxMesh() {
    MeshData m;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes spanning the face.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        const uint32_t base = uint32_t(m.vertices.size());
        // The corners run round the face: (-,-), (+,-), (+,+), (-,+). Both triangles below can
        // therefore share the diagonal from corner 0 to corner 2.
        for (int i = 0; i < 4; ++i) {
            const float su = (i == 1 || i == 2) ? 0.5f : -0.5f;
            const float sv = (i >= 2) ? 0.5f : -0.5f;
            m.vertices.push_back({n * 0.5f + u * su + v * sv, n});
        }
        addTriangle(m, base, base + 1, base + 2, n);
        addTriangle(m, base, base + 2, base + 3, n);
    }
    return m;
}

MeshData makeCylinderMesh(int segments) {
    MeshData m;
    const float step = 2 * std::numbers::pi_v<float> / float(segments);
    // Side: a ring at each end with smooth normals.
    for (int i = 0; i <= segments; ++i) {
        const float a = step * float(i);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        m.vertices.push_back({Vec3(n.x * 0.5f, -0.5f, n.z * 0.5f), n});
        m.vertices.push_back({Vec3(n.x * 0.5f, 0.5f, n.z * 0.5f), n});
    }
    for (int i = 0; i < segments; ++i) {
        // b and b + 1 are the bottom and top of edge i; b + 2 and b + 3 are those of edge i + 1.
        const uint32_t b = uint32_t(i * 2);
        // The half step aims at the middle of the panel, which is its true outward direction.
        const float a = step * (float(i) + 0.5f);
        const Vec3 out(std::cos(a), 0, std::sin(a));
        addTriangle(m, b, b + 1, b + 2, out);
        addTriangle(m, b + 1, b + 3, b + 2, out);
    }
    // Caps: a centre vertex and a flat-shaded ring each.
    for (float y : {-0.5f, 0.5f}) {
        // The caps cannot reuse the side's rings, whose normals point sideways.
        const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        const uint32_t centre = uint32_t(m.vertices.size());
        m.vertices.push_back({Vec3(0, y, 0), n});
        for (int i = 0; i <= segments; ++i) {
            const float a = step * float(i);
            m.vertices.push_back({Vec3(std::cos(a) * 0.5f, y, std::sin(a) * 0.5f), n});
        }
        for (int i = 0; i < segments; ++i)
            addTriangle(m, centre, centre + 1 + uint32_t(i), centre + 2 + uint32_t(i), n);
    }
    return m;
}

namespace {

// Rings of the unit sphere from the north pole down to polar angle `maxPolar`.
MeshData sphereCap(int rings, int segments, float maxPolar) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float polar = maxPolar * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            const float az = 2 * std::numbers::pi_v<float> * float(s) / float(segments);
            const Vec3 n(std::sin(polar) * std::cos(az), std::cos(polar), std::sin(polar) * std::sin(az));
            m.vertices.push_back({n * 0.5f, n});
        }
    }
    // The tolerance absorbs float rounding of pi. For the hemisphere this is false, as its last
    // row is a real rim.
    const bool closesAtSouth = maxPolar >= std::numbers::pi_v<float> - 1e-4f;
    const uint32_t row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and a + 1 lie on the upper ring, b and b + 1 on the lower one.
            const uint32_t a = uint32_t(r) * row + uint32_t(s);
            const uint32_t b = a + row;
            // The normals of two opposite corners add up to a direction through the middle of the
            // quad.
            const Vec3 out = glm::normalize(m.vertices[a].normal + m.vertices[b + 1].normal);
            // The poles have one triangle per quad.
            if (r != 0) addTriangle(m, a, b, a + 1, out);
            if (r != rings - 1 || !closesAtSouth) addTriangle(m, a + 1, b, b + 1, out);
        }
    return m;
}

}  // namespace

MeshData makeSphereMesh(int rings, int segments) { return sphereCap(rings, segments, std::numbers::pi_v<float>); }

MeshData makeHemisphereMesh(int rings, int segments) {
    return sphereCap(rings, segments, std::numbers::pi_v<float> * 0.5f);
}

MeshData makeQuadMesh() {
    MeshData m;
    // A quad has no inside, so this normal alone decides which side is the front.
    const Vec3 n(0, 0, -1);
    m.vertices = {{{-0.5f, -0.5f, 0}, n}, {{0.5f, -0.5f, 0}, n}, {{0.5f, 0.5f, 0}, n}, {{-0.5f, 0.5f, 0}, n}};
    addTriangle(m, 0, 1, 2, n);
    addTriangle(m, 0, 2, 3, n);
    return m;
}

}  // namespace host
