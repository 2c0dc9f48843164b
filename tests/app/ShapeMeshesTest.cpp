/*
 * Checks the generated meshes by geometry alone: triangle winding, unit normals, and a size that
 * fits a cube of side 1 around the origin. One helper covers the solid shapes; the flat quad and
 * the hemisphere's rim have tests of their own.
 */
#include <gtest/gtest.h>

#include "app/ShapeMeshes.h"

namespace {

using eng::Vec3;

// For shapes centred on the origin, a triangle faces out when its winding normal points away from
// the centre; the renderer's culling relies on that.
void expectOutwardAndClosedEnough(const host::MeshData& m, const char* name) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    ASSERT_FALSE(m.indices.empty()) << name;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 b = m.vertices[m.indices[i + 1]].position;
        const Vec3 c = m.vertices[m.indices[i + 2]].position;
        const Vec3 n = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so a value near zero means
        // corners that coincide or lie on one line, with no direction to test.
        ASSERT_GT(glm::length(n), 1e-7f) << name << ": degenerate triangle " << i / 3;
        // The sum over three is the triangle's middle. On a box side at x = 0.5 it has x = 0.5, so
        // a normal along +x gives a positive product.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0) << name << ": triangle " << i / 3 << " faces in";
    }
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
        EXPECT_LE(std::abs(v.position.x), 0.5f + 1e-5f) << name;
        EXPECT_LE(std::abs(v.position.y), 0.5f + 1e-5f) << name;
        EXPECT_LE(std::abs(v.position.z), 0.5f + 1e-5f) << name;
    }
}

TEST(ShapeMeshesTest, ClosedShapesFaceOutward) {
    expectOutwardAndClosedEnough(host::makeBoxMesh(), "box");
    expectOutwardAndClosedEnough(host::makeCylinderMesh(8), "cylinder");
    expectOutwardAndClosedEnough(host::makeSphereMesh(5, 8), "sphere");
    expectOutwardAndClosedEnough(host::makeSphereMesh(14, 28), "fine sphere");
    // A base disc at y = 0 would lie in a plane through the origin, give a product of 0 and fail,
    // so this mesh must be open below.
    expectOutwardAndClosedEnough(host::makeHemisphereMesh(3, 8), "hemisphere");
    // Six sides of two triangles with three indices each.
    EXPECT_EQ(host::makeBoxMesh().indices.size(), 36u);
}

TEST(ShapeMeshesTest, QuadFacesMinusZ) {
    const host::MeshData q = host::makeQuadMesh();
    ASSERT_EQ(q.indices.size(), 6u);
    for (size_t i = 0; i < 6; i += 3) {
        const Vec3 a = q.vertices[q.indices[i]].position, b = q.vertices[q.indices[i + 1]].position,
                   c = q.vertices[q.indices[i + 2]].position;
        // A flat shape has no inside, so the sign of z is tested for both triangles instead of a
        // direction from the centre.
        EXPECT_LT(glm::cross(b - a, c - a).z, 0);
    }
}

TEST(ShapeMeshesTest, HemisphereStaysAboveItsRim) {
    // The small negative limit allows for rounding in rim vertices.
    for (const auto& v : host::makeHemisphereMesh(4, 10).vertices) EXPECT_GE(v.position.y, -1e-6f);
}

}  // namespace
