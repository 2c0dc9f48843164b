/*
 * Static front for game code that keeps no state of its own. Ray casts, gravity and transform
 * syncing go to the PhysicsWorld service, while layer pairs go to the process-wide LayerMatrix.
 */
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// The overloads taking a hit differ just in argument order and in how the ray is given; all end in
// the same world query.
bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit) {
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask) {
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask) {
    // The null hit asks for a yes or no answer without details.
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit) {
    return PhysicsWorld::get().raycast(ray.origin, ray.direction, maxDistance, layerMask, &hit);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return PhysicsWorld::get().raycast(ray.origin, ray.direction, maxDistance, layerMask, &hit);
}

// Sets one bit per known name: layers 3 and 5 give 0x28. Repeated names change nothing, and an
// empty or wholly unknown list gives 0, which selects no layer.
LayerMask Physics::layerMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = layerFromName(name);
        // The sign test must come before the shift, since shifting by a negative count is
        // undefined.
        if (layer < 0) log::error("Physics::layerMask: no layer named \"" + std::string(name) + "\"");
        else mask |= 1u << layer;
    }
    return mask;
}

// Layer numbers outside 0 to 31 are ignored here and read as false below.
void Physics::setLayerCollision(int a, int b, bool collide) { LayerMatrix::get().setCollides(a, b, collide); }
bool Physics::layersCollide(int a, int b) { return LayerMatrix::get().collides(a, b); }
void Physics::setLayerTrigger(int a, int b, bool sees) { LayerMatrix::get().setTriggers(a, b, sees); }
bool Physics::layerTriggers(int a, int b) { return LayerMatrix::get().triggers(a, b); }
void Physics::resetLayerMatrix() { LayerMatrix::get().reset(); }

void Physics::syncTransforms() { PhysicsWorld::get().syncTransforms(); }

Vec3 Physics::gravity() { return PhysicsWorld::get().gravity(); }
void Physics::setGravity(const Vec3& g) { PhysicsWorld::get().setGravity(g); }

}  // namespace eng
