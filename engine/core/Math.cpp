/*
 * Converts between Euler degrees, quaternions and direction vectors, and interpolates or measures
 * between rotations or points. eulerToQuat and quatToEuler depend on the same Ry * Rx * Rz order:
 * the matrix elements read back are derived from it.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360, which has to become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat quatIdentity() { return Quat(1, 0, 0, 0); }

Quat eulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 quatToEuler(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. For R = Ry Rx Rz: R(1,2) = -sin x.
    const float r12 = m[2][1];
    // Rounding can push the element slightly past 1, where asin would give NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);  // R(0,2), R(2,2)
        z = std::atan2(m[0][1], m[1][1]);  // R(1,0), R(1,1)
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return quatIdentity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // A forward parallel to up gives a zero cross product, so another axis stands in, chosen not
    // to be parallel to f.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: local x, y, z axes in world space
    return glm::normalize(glm::quat_cast(m));
}

Quat slerpClamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

Quat nlerpClamped(const Quat& a, const Quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping one blends along the shorter arc.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                               a.z + (bb.z - a.z) * t));
}

float angleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle: 0.7071 gives 2 * 45 = 90 degrees.
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (d > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const Vec3 delta = target - current;
    const float len = glm::length(delta);
    // The zero test still matters when maxStep is negative: it prevents 0 / 0.
    if (len <= maxStep || len == 0.0f) return target;
    return current + delta / len * maxStep;
}

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

}  // namespace eng
