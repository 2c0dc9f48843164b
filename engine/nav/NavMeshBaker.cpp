#include "engine/nav/NavMeshBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeCache.h"

namespace eng {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Polygon flag that the default query filter accepts; every baked polygon is plain floor.
constexpr unsigned short kWalkFlag = 1;

class Context : public rcContext {
public:
    Context() : rcContext(false) { enableLog(true); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) log::error(std::string("Navigation bake: ") + std::string(msg, size_t(len)));
    }
};

template <class T, void (*Free)(T*)>
struct RcDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

struct Bounds {
    Vec3 lo{std::numeric_limits<float>::max()};
    Vec3 hi{std::numeric_limits<float>::lowest()};
    void add(const Vec3& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool empty() const { return lo.x > hi.x; }
};

Bounds worldBounds(const Mat4& m) {
    Bounds b;
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        b.add(Vec3(m * corner));
    }
    return b;
}

bool degenerate(const Mat4& m) { return std::abs(glm::determinant(glm::mat3(m))) < 1e-12f; }

// Adds the box as one solid span per cell whose centre lies in its footprint. The vertical line through
// the cell centre is clipped against the box in its own space (slab test), which is exact for any
// rotation and scale; the face the line leaves through is the box's top there.
void addBoxColumns(rcContext& ctx, rcHeightfield& hf, const NavBox& box, float cosSlope) {
    const Mat4& m = box.boxToWorld;
    if (degenerate(m)) return;
    const Bounds wb = worldBounds(m);
    const float cs = hf.cs, ch = hf.ch;
    const int x0 = std::max(0, int(std::ceil((wb.lo.x - hf.bmin[0]) / cs - 0.5f)));
    const int x1 = std::min(hf.width - 1, int(std::floor((wb.hi.x - hf.bmin[0]) / cs - 0.5f)));
    const int z0 = std::max(0, int(std::ceil((wb.lo.z - hf.bmin[2]) / cs - 0.5f)));
    const int z1 = std::min(hf.height - 1, int(std::floor((wb.hi.z - hf.bmin[2]) / cs - 0.5f)));
    if (x0 > x1 || z0 > z1) return;

    const Mat4 inv = glm::inverse(m);
    const glm::mat3 L(inv);
    const Vec3 offset(inv[3]);
    const Vec3 up = L[1];  // local change per metre of world height
    // walkTop[axis][side]: the face of that axis on that side (0: -0.5, 1: +0.5) is walkable.
    bool walkTop[3][2];
    for (int i = 0; i < 3; ++i) {
        const Vec3 n = glm::normalize(Vec3(L[0][i], L[1][i], L[2][i]));
        walkTop[i][1] = box.walkable && n.y >= cosSlope;
        walkTop[i][0] = box.walkable && -n.y >= cosSlope;
    }
    const float baseY = hf.bmin[1];
    for (int z = z0; z <= z1; ++z) {
        const float wz = hf.bmin[2] + (float(z) + 0.5f) * cs;
        for (int x = x0; x <= x1; ++x) {
            const float wx = hf.bmin[0] + (float(x) + 0.5f) * cs;
            const Vec3 a = L * Vec3(wx, 0.0f, wz) + offset;
            float t0 = std::numeric_limits<float>::lowest(), t1 = std::numeric_limits<float>::max();
            int exitAxis = -1, exitSide = 0;
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                if (std::abs(up[i]) < 1e-9f) {
                    inside = std::abs(a[i]) <= 0.5f;
                    continue;
                }
                const float ta = (-0.5f - a[i]) / up[i], tb = (0.5f - a[i]) / up[i];
                const float lo = std::min(ta, tb), hi = std::max(ta, tb);
                if (lo > t0) t0 = lo;
                if (hi < t1) {
                    t1 = hi;
                    exitAxis = i;
                    exitSide = up[i] > 0 ? 1 : 0;
                }
                inside = t0 <= t1;
            }
            if (!inside || exitAxis < 0) continue;
            const float lowCells = (t0 - baseY) / ch, highCells = (t1 - baseY) / ch;
            if (highCells < 0) continue;
            // A top that lies on a cell boundary stays on it despite rounding noise.
            const int smin = std::clamp(int(std::floor(lowCells)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(int(std::ceil(highCells - 1e-3f)), smin + 1, RC_SPAN_MAX_HEIGHT);
            const unsigned char area = walkTop[exitAxis][exitSide] ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Merge threshold 0: a merged column keeps the area of the span whose top is highest.
            rcAddSpan(&ctx, hf, x, z, (unsigned short)smin, (unsigned short)smax, area, 0);
        }
    }
}

NavMeshPtr meshFromTile(const std::vector<unsigned char>& tile) {
    if (tile.empty()) return nullptr;
    auto* data = static_cast<unsigned char*>(dtAlloc(int(tile.size()), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, tile.data(), tile.size());
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, int(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        log::error("Navigation bake: could not create the mesh");
        return nullptr;
    }
    return mesh;
}

// The Detour tile data of a fresh bake, or empty when there is no mesh.
std::vector<unsigned char> bakeTile(const std::vector<NavBox>& boxes, const NavBakeSettings& s) {
    Context ctx;
    const float cs = std::max(s.cellSize, 0.01f), ch = std::max(s.cellHeight, 0.01f);

    // The grid covers the walkable boxes; obstacles outside them cannot carve anything.
    Bounds walk, all;
    for (const NavBox& b : boxes) {
        if (degenerate(b.boxToWorld)) continue;
        const Bounds wb = worldBounds(b.boxToWorld);
        all.add(wb.lo);
        all.add(wb.hi);
        if (b.walkable) {
            walk.add(wb.lo);
            walk.add(wb.hi);
        }
    }
    if (walk.empty()) return {};
    float bmin[3] = {walk.lo.x - cs, std::floor(walk.lo.y / ch) * ch - 2 * ch, walk.lo.z - cs};
    float bmax[3] = {walk.hi.x + cs, std::min(all.hi.y + ch, bmin[1] + ch * (RC_SPAN_MAX_HEIGHT - 1)),
                     walk.hi.z + cs};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);

    const int walkableHeight = int(std::ceil(s.agentHeight / ch));
    const int walkableClimb = int(std::floor(s.agentMaxClimb / ch));
    const int walkableRadius = int(std::ceil(s.agentRadius / cs - 1e-4f));

    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, width, height, bmin, bmax, cs, ch)) return {};
    const float cosSlope = std::cos(glm::radians(std::clamp(s.agentMaxSlope, 0.0f, 90.0f)));
    // Walkable boxes first, so that an obstacle over a floor ends up as the top of the merged column.
    for (const NavBox& b : boxes)
        if (b.walkable) addBoxColumns(ctx, *hf, b, cosSlope);
    for (const NavBox& b : boxes)
        if (!b.walkable) addBoxColumns(ctx, *hf, b, cosSlope);

    // No ledge filter: drops and floor edges are borders of the walkable area, which the radius
    // erosion below keeps agents away from anyway.
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf)) return {};
    hf.reset();
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return {};
    const int minRegion = int(s.minRegionArea / (cs * cs));
    const int mergeRegion = int(s.mergeRegionArea / (cs * cs));
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, 0, minRegion, mergeRegion)) return {};

    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, 1.3f, int(s.maxEdgeLength / cs), *cset)) return {};
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, DT_VERTS_PER_POLYGON, *pmesh)) return {};
    cset.reset();
    if (pmesh->npolys == 0) return {};
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6.0f, ch, *dmesh)) return {};
    chf.reset();
    // The detail builder lifts its vertices by one cell above the voxel tops; put them back on the
    // surface so that agents stand on the floor's real height.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= ch;

    if (pmesh->nverts >= 0xffff) {
        log::error("Navigation bake: the mesh has too many vertices for one tile");
        return {};
    }
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        log::error("Navigation bake: could not build the mesh data");
        return {};
    }
    std::vector<unsigned char> tile(data, data + dataSize);
    dtFree(data);
    return tile;
}

}  // namespace

NavMeshPtr NavMeshBaker::bake(const std::vector<NavBox>& boxes, const NavBakeSettings& settings) {
    NavBakeCache::Bytes key = NavBakeCache::keyOf(boxes, settings);
    if (const NavBakeCache::Bytes* tile = NavBakeCache::get().find(key)) return meshFromTile(*tile);
    std::vector<unsigned char> tile = bakeTile(boxes, settings);
    NavMeshPtr mesh = meshFromTile(tile);
    // Only meshes are kept: a bake that fails says why every time.
    if (mesh) NavBakeCache::get().add(std::move(key), std::move(tile));
    return mesh;
}

}  // namespace eng
