#pragma once
// A capsule collider along the object's local y axis: `height` is the total height (caps included,
// never less than 2 * radius), `radius` the radius of the caps. The radius scales with the larger of
// the x and z scales, the height with the y scale.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Vec3 center = {0, 0, 0})
        : center(center), radius(radius), height(height) {}

    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Capsule;
        g.center = center;
        g.radius = radius;
        g.height = height;
        return g;
    }
};

}  // namespace eng
