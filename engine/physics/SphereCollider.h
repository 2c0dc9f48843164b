#pragma once
// A sphere collider of `radius` around `center`. The radius scales with the largest axis of the
// object's lossy scale.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = {0, 0, 0}) : center_(center), radius_(radius) {}

    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center) {
        center_ = center;
        shapeChanged();
    }
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        shapeChanged();
    }

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Sphere;
        g.center = center_;
        g.radius = radius_;
        return g;
    }

private:
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace eng
