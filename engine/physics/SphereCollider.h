#pragma once
// A sphere collider of `radius` around `center`. The radius scales with the largest axis of the
// object's lossy scale.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = {0, 0, 0}) : center(center), radius(radius) {}

    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Sphere;
        g.center = center;
        g.radius = radius;
        return g;
    }
};

}  // namespace eng
