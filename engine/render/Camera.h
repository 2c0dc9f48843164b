#pragma once
// A camera: vertical field of view, clip planes and depth. The host draws from the current camera:
// the enabled camera on an active object with the highest depth (ties: the first in scene order).
// Screen points are pixels with the origin at the bottom-left (see Screen).
#include "engine/core/Component.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Math.h"

namespace eng {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public ComponentOf<Camera, Listed<Camera>> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // > 0: on a screen narrower than this aspect the vertical view widens so that the sides stay in
    // view as on a screen of this aspect (a table seen from above keeps all of its width at 4:3).
    float minAspect = 0;
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    float depth = 0.0f;

    // The camera the host draws from, or nullptr.
    static Camera* current();

    float aspect() const;
    // The vertical field of view used for drawing and rays, in degrees (see minAspect).
    float verticalFieldOfView() const;
    // View and projection matrices in the engine's left-handed axes (x right, y up, z forward).
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // A ray from the camera through a screen point.
    Ray screenPointToRay(const Vec2& screen) const;
    // Screen point (x, y) and distance along the camera's forward axis (z) of a world point.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // World point at screen (x, y) and distance z along the camera's forward axis.
    Vec3 screenToWorldPoint(const Vec3& screen) const;
};

}  // namespace eng
