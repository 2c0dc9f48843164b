#pragma once
// A box collider: `size` is the full extent along the object's local axes, centred on `center`.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {0, 0, 0}) : center(center), size(size) {}

    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Box;
        g.center = center;
        g.size = size;
        return g;
    }
};

}  // namespace eng
