#pragma once
// Unit meshes of the drawable shapes, built on the CPU. Every triangle (a, b, c) has
// cross(b - a, c - a) pointing out of the shape, in the engine's axes (for the quad: towards -z,
// the side it faces).
//  box: extent 1 (-0.5..0.5); cylinder: diameter 1, height 1 along y; sphere: diameter 1;
//  quad: 1 x 1 in the x-y plane; hemisphere: the upper half of the unit sphere (capsule ends).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace host {

struct MeshVertex {
    eng::Vec3 position;
    eng::Vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

MeshData makeBoxMesh();
MeshData makeCylinderMesh(int segments = 24);
MeshData makeSphereMesh(int rings = 12, int segments = 20);
// The upper half (y >= 0) of the unit sphere, open at the bottom: `rings` rings from pole to rim.
MeshData makeHemisphereMesh(int rings = 6, int segments = 20);
MeshData makeQuadMesh();

}  // namespace host
