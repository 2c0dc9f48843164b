/*
 * Registers live geometry components with the navigation world and gives each one's box as a
 * matrix.
 */
#include "engine/nav/NavGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavigationWorld.h"

namespace eng {

Mat4 NavGeometry::boxToWorld() const {
    // Applies right to left: size, then center, then the object's own transform.
    return transform().localToWorld() * glm::translate(Mat4(1.0f), center) * glm::scale(Mat4(1.0f), size);
}

void NavGeometry::onLive() { Engine::get().service<NavigationWorld>().addGeometry(*this); }

void NavGeometry::onNotLive() {
    if (auto* world = Engine::get().findService<NavigationWorld>()) world->removeGeometry(*this);
}

void NavGeometry::onFreed() { onNotLive(); }

}  // namespace eng
