#pragma once
// A mesh collider for models such as crates. The physics world has no triangle meshes: the shape is
// the convex hull of `hullPoints()` (local space) when points are set, else a box of `size` around
// `center` (the model's bounds).
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    explicit MeshCollider(Vec3 size, Vec3 center = {0, 0, 0}) : ComponentOf(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(const Vec3& size) { setShape(size_, size); }

    const std::vector<Vec3>& hullPoints() const { return points_; }
    // Points of the convex hull in local space; an empty list goes back to the box.
    void setHullPoints(std::vector<Vec3> points) {
        points_ = std::move(points);
        ++version_;
        shapeChanged();
    }

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.center = center();
        g.size = size_;
        if (!points_.empty()) {
            g.shape = ColliderShape::ConvexHull;
            g.points = &points_;
            g.pointsVersion = version_;
        }
        return g;
    }

private:
    Vec3 size_{1, 1, 1};
    std::vector<Vec3> points_;
    uint32_t version_ = 0;
};

}  // namespace eng
