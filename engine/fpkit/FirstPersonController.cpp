/*
 * Turns stick input into a walk step each frame, along the object's flattened axes, and hands it
 * with the fall to the CharacterController, or straight to the transform when none is active.
 */
#include "engine/fpkit/FirstPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace eng {

namespace {

Vec3 flat(Vec3 v, const Vec3& fallback) {
    v.y = 0;
    const float length = glm::length(v);
    // Facing straight up or down leaves no horizontal part to stretch to length 1, so the fallback
    // axis stands in.
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void FirstPersonController::addLookInput(Vec2 pixels) {
    if (auto* look = gameObject().getComponent<FirstPersonLook>()) look->addLookInput(pixels);
}

void FirstPersonController::onUpdate() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    Vec2 axis = Input::moveAxis() + moveInput_;
    if (glm::length(axis) > 1.0f) axis = glm::normalize(axis);

    Transform& t = transform();
    const Vec3 forward = flat(t.forward(), kForward);
    const Vec3 right = flat(t.right(), kRight);
    const Vec3 walk = (right * axis.x + forward * axis.y) * (walkSpeed * dt);

    auto* controller = gameObject().getComponent<CharacterController>();
    if (!controller || !controller->isActiveAndEnabled()) {
        if (walk != Vec3(0)) t.setPosition(t.position() + walk);
        return;
    }
    // Starting from 0 on the floor keeps fall speed from building up: with the default gravity and
    // dt 0.02, each step begins at -0.1962 m/s.
    if (controller->isGrounded()) verticalSpeed_ = 0;
    verticalSpeed_ += gravity * dt;
    const int flags = controller->move(walk + Vec3(0, verticalSpeed_ * dt, 0));
    if (controller->isGrounded() || ((flags & CollidedAbove) && verticalSpeed_ > 0)) verticalSpeed_ = 0;
}

}  // namespace eng
