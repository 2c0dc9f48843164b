/*
 * Picks the camera to draw from and converts between world space, camera space and screen pixels.
 * The projection, the rays and the point conversions all take their angle from
 * verticalFieldOfView(), so they agree with each other even when the view has been widened. Pose
 * and screen size are read anew on each call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

// Scene order, then the order of the components on one object.
bool comesFirst(const Camera& a, const Camera& b) {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    if (&oa != &ob) return oa.sceneOrder() < ob.sceneOrder();
    // With two cameras on one object, whichever the component list holds first wins.
    for (const auto& c : oa.components()) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

}  // namespace

Camera* Camera::current() {
    Camera* best = nullptr;
    for (Camera* c : liveComponents<Camera>())
        if (!best || c->depth > best->depth || (c->depth == best->depth && comesFirst(*c, *best))) best = c;
    return best;
}

float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

float Camera::verticalFieldOfView() const {
    const float a = aspect();
    if (minAspect <= 0 || a >= minAspect) return fieldOfView;
    // Scaling the tangent keeps the horizontal extent of minAspect. With 60 degrees, minAspect 4/3
    // and aspect 1, the tangent grows from 0.577 to 0.770, which gives about 75.2 degrees.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * minAspect / a;
    return glm::degrees(2.0f * std::atan(tanHalf));
}

Mat4 Camera::viewMatrix() const {
    // World to camera: inverse of the camera's rigid pose (scale ignored).
    const Transform& t = transform();
    const Mat4 rot = glm::mat4_cast(glm::conjugate(t.rotation()));
    Mat4 view = rot;
    // The inverse pose moves by the negated position, turned into camera axes: an unrotated camera
    // at z -10 puts the world origin at view z 10.
    const Vec3 p = -(glm::conjugate(t.rotation()) * t.position());
    view[3] = Vec4(p, 1);
    return view;
}

Mat4 Camera::projectionMatrix() const {
    // Left-handed: camera looks along +z; clip z in -1..1.
    const float f = 1.0f / std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
    Mat4 m(0.0f);
    m[0][0] = f / aspect();
    m[1][1] = f;
    m[2][2] = (farClip + nearClip) / (farClip - nearClip);
    // Indices are column then row, so this copies view z into w. After the division by w, nearClip
    // lands on -1 and farClip on 1.
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * farClip * nearClip / (farClip - nearClip);
    return m;
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
    const float nx = screen.x / float(Screen::width()) * 2.0f - 1.0f;
    const float ny = screen.y / float(Screen::height()) * 2.0f - 1.0f;
    const Vec3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
    const Transform& t = transform();
    return {t.position(), glm::normalize(t.rotation() * local)};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 local = glm::conjugate(t.rotation()) * (world - t.position());
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
    // A point in the camera's own plane has no screen position, and the divisions below would be
    // by almost zero. A negative z in the result means the point lies behind the camera.
    if (std::abs(local.z) < 1e-6f) return {0, 0, local.z};
    const float nx = local.x / (local.z * tanHalf * aspect());
    const float ny = local.y / (local.z * tanHalf);
    return {(nx + 1) * 0.5f * float(Screen::width()), (ny + 1) * 0.5f * float(Screen::height()), local.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
    const float nx = screen.x / float(Screen::width()) * 2.0f - 1.0f;
    const float ny = screen.y / float(Screen::height()) * 2.0f - 1.0f;
    // Not normalized, unlike the ray: z is depth along the forward axis, so this undoes
    // worldToScreenPoint().
    const Vec3 local(nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

}  // namespace eng
