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
        : ComponentOf(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { setShape(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { setShape(height_, height); }

    ColliderGeometry geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Capsule;
        g.center = center();
        g.radius = radius_;
        g.height = height_;
        return g;
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace eng
