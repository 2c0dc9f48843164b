#pragma once
// Scene queries and physics settings for game code.
//
// Ray casts return the nearest hit within a layer mask. Never struck: trigger volumes, disabled
// colliders, colliders on inactive objects, and a collider that the ray starts inside. Queries see
// the scene as of the last physics step, plus every collider added or removed since, plus the
// transforms as they were at the frame's first query; call syncTransforms() after moving colliders to
// query them again within the same frame.
//
// Layer collision matrix (a project setting, kept across Engine::reset()): for each pair of layers,
// whether their colliders collide with each other, and whether a trigger volume on one sees
// colliders on the other. Both default to true for every pair and are symmetric.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class Collider;
class Rigidbody;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
// Everything but "Ignore Raycast": the default of every query.
inline constexpr LayerMask kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;      // the struck collider
    Rigidbody* rigidbody = nullptr;    // the rigid body that collider belongs to, or nullptr
    GameObject* gameObject = nullptr;  // the struck collider's own object
    GameObject* bodyOwner = nullptr;   // the rigid body's object, else the collider's object
    Transform* transform = nullptr;    // bodyOwner's transform
    Vec3 point{0, 0, 0};               // world point of the hit
    Vec3 normal{0, 0, 0};              // surface normal there (unit, facing the ray)
    float distance = 0;                // from the ray's origin
};

class Physics {
public:
    // Nearest hit along `direction` (need not be unit length) within `maxDistance` (kInfinity for no
    // limit) on the layers in `layerMask`. Fills `hit` and returns true when something is struck;
    // leaves `hit` empty otherwise.
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit);
    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers);
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers);
    static bool raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers);

    // The mask of the named layers; unknown names are logged as errors and left out.
    static LayerMask layerMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask maskOf(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // Collision matrix: whether colliders on layers a and b collide (bodies, character sweeps).
    static void setLayerCollision(int a, int b, bool collide);
    static bool layersCollide(int a, int b);
    // Trigger matrix: whether a trigger volume on layer a sees colliders on layer b (and vice versa).
    static void setLayerTrigger(int a, int b, bool sees);
    static bool layerTriggers(int a, int b);
    // Every pair back to true.
    static void resetLayerMatrix();

    // Brings the physics world up to date with the transforms, shapes and flags now.
    static void syncTransforms();

    // World gravity, (0, -9.81, 0) unless set; reset by Engine::reset().
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
};

}  // namespace eng
