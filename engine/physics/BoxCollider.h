#pragma once
// A box collider: `size` is the full extent along the object's local axes, centred on `center`.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {0, 0, 0}) : ComponentOf(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(const Vec3& size) { setShape(size_, size); }

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Box;
        g.center = center();
        g.size = size_;
        return g;
    }

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace eng
