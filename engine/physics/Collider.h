#pragma once
// A collider: the solid (or trigger) shape of an object, seen by the physics world while it is live
// (enabled and on an object that is active in the hierarchy).
//
//  - Without a rigid body above it, a collider is static geometry; it still follows its object when
//    code moves it (checked at every physics step).
//  - On an object with a Rigidbody, or below one (the nearest live Rigidbody on the object or its
//    ancestors), it is part of that body's shape.
//  - setTrigger(true) makes it a trigger volume: it blocks nothing, is never struck by ray casts, and reports
//    onTriggerEnter / onTriggerStay / onTriggerExit to the behaviours on both objects (see
//    PhysicsWorld for the exact rules).
//
// Shapes use the object's lossy (world) scale. `center` is in the object's local space (scaled).
// Changes through the setters take effect at the next physics step or query.
//
// Concrete kinds: BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

namespace detail {
struct WorldImpl;
}
class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule, ConvexHull };

// What a collider's shape is, in its object's local space before scaling.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};                         // box: full extents
    float radius = 0.5f;                        // sphere, capsule
    float height = 2.0f;                        // capsule: total height along y, caps included
    const std::vector<Vec3>* points = nullptr;  // convex hull: local points
    uint32_t pointsVersion = 0;                 // changes whenever the points change
    bool operator==(const ColliderGeometry& o) const {
        return shape == o.shape && center == o.center && size == o.size && radius == o.radius && height == o.height &&
               points == o.points && pointsVersion == o.pointsVersion;
    }
};

class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(const Vec3& center) : center_(center) {}
    Collider(const Collider& other) : Component(other), center_(other.center_), isTrigger_(other.isTrigger_) {}

    // The shape's centre in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center) { setShape(center_, center); }

    // A trigger volume: reports overlaps instead of colliding.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { setShape(isTrigger_, trigger); }

    // The nearest live Rigidbody on this object or above it, or nullptr (static geometry).
    Rigidbody* attachedRigidbody() const;
    // The object carrying that rigid body, or this collider's own object.
    GameObject& bodyOwner() const;

    virtual ColliderGeometry geometry() const = 0;

protected:
    // A setter changed the shape or the trigger flag: the physics world looks again at its next sync.
    void shapeChanged();
    template <class T>
    void setShape(T& field, const T& value) {
        field = value;
        shapeChanged();
    }

    void onLive() override;
    void onNotLive() override;
    void onFreed() override;
    void onLayerChanged() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    Vec3 center_{0, 0, 0};
    bool isTrigger_ = false;
    NoCopy<void*> record_;  // the physics world's record while registered
};

}  // namespace eng
