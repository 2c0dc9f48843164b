#pragma once
// Vector and rotation helpers on GLM, in the engine's conventions:
// x right, y up, z forward (left-handed). Euler angles (x, y, z) in degrees compose as
// R = Ry(y) * Rx(x) * Rz(z): a yaw of 0 faces +z, a positive yaw turns towards +x, a positive pitch
// looks down. Forward is R * (0, 0, 1).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

Quat quatIdentity();
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that give back the same rotation through eulerToQuat.
Vec3 quatToEuler(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Spherical and normalised linear interpolation with t clamped to [0, 1].
Quat slerpClamped(const Quat& a, const Quat& b, float t);
Quat nlerpClamped(const Quat& a, const Quat& b, float t);
// Angle between two rotations in degrees; 0 when they are practically equal.
float angleBetween(const Quat& a, const Quat& b);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxStep);
float distance(const Vec3& a, const Vec3& b);

}  // namespace eng
