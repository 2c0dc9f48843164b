#pragma once
// Builds a navigation mesh from boxes. Used by NavigationWorld; game code does not call it.
//
// Each box is the unit cube [-0.5, 0.5]^3 mapped into the world by an affine matrix (so any position,
// rotation and scale). The boxes are voxelised as solid columns: a walkable box gives floor on its top
// face (when that face is no steeper than the agent's slope limit); an obstacle box is solid and never
// walkable on top, so it carves its footprint out of any floor it stands on or overlaps. Where a walkable
// box lies on top of an obstacle, the walkable top wins. The floor is then eroded by the agent radius,
// cut where head room is too low and triangulated into a single-tile Detour mesh.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBakeSettings.h"

class dtNavMesh;

namespace eng {

struct NavBox {
    Mat4 boxToWorld{1.0f};
    bool walkable = true;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBaker {
public:
    // The mesh, or null when no walkable surface remains (no walkable boxes, everything carved or too
    // small) or the mesh is too large for one tile (an error is logged then).
    static NavMeshPtr bake(const std::vector<NavBox>& boxes, const NavBakeSettings& settings);
};

}  // namespace eng
