#pragma once
// A sphere collider of `radius` around `center`. The radius scales with the largest axis of the
// object's lossy scale.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = {0, 0, 0}) : ComponentOf(center), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { setShape(radius_, radius); }

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Sphere;
        g.center = center();
        g.radius = radius_;
        return g;
    }

private:
    float radius_ = 0.5f;
};

}  // namespace eng
