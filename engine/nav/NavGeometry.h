#pragma once
// Marks an object's box as navigation geometry: walkable floor or an obstacle.
//
// The box is given in the object's local space (`center`, `size`), so it follows the object's
// position, rotation and scale (including its parents'). The navigation world bakes its mesh from
// the live NavGeometry components (enabled, on objects active in the hierarchy) when a scene has
// loaded and whenever NavigationWorld::bake() is called; moving, adding or switching geometry off
// between bakes changes nothing until the next bake.
//
//  - Walkable: the box's top face is floor (unless steeper than the bake's slope limit).
//  - Obstacle: the box is solid and never walkable; it carves its footprint out of any floor it
//    stands on or overlaps, and agents keep their radius away from it. A low obstacle is carved too
//    (agents never step onto it). A walkable box placed on top of an obstacle is floor again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class NavGeometryKind { Walkable, Obstacle };

class NavGeometry : public ComponentOf<NavGeometry> {
public:
    NavGeometryKind kind = NavGeometryKind::Walkable;
    Vec3 center{0, 0, 0};  // box centre, local space
    Vec3 size{1, 1, 1};    // box size along the local axes, before the object's scale

    NavGeometry() = default;
    explicit NavGeometry(NavGeometryKind kind, const Vec3& size = Vec3(1), const Vec3& center = Vec3(0))
        : kind(kind), center(center), size(size) {}

    // Maps the unit cube [-0.5, 0.5]^3 onto the box in world space.
    Mat4 boxToWorld() const;

protected:
    void onLive() override;
    void onNotLive() override;
    void onFreed() override;
};

}  // namespace eng
