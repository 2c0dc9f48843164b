#include "engine/fpkit/FirstPersonLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

// Degrees in [0, 360) to (-180, 180].
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

}  // namespace

void FirstPersonLook::addLookInput(Vec2 pixels) {
    if (isActiveAndEnabled()) pending_ += pixels;
}

Transform* FirstPersonLook::pitchTarget() const {
    if (Transform* t = cameraTransform.get()) return t;
    for (Transform* child : transform().children())
        if (auto* camera = child->gameObject().getComponentInChildren<Camera>(true)) return &camera->transform();
    return nullptr;
}

float FirstPersonLook::pitch() const {
    Transform* camera = pitchTarget();
    return camera ? signedAngle(camera->localEulerAngles().x) : 0.0f;
}

void FirstPersonLook::onUpdate() {
    const Vec2 delta = Input::lookDelta() + pending_;
    pending_ = Vec2(0);
    if (delta == Vec2(0)) return;

    Transform& body = transform();
    if (delta.x != 0)
        body.setLocalRotation(glm::angleAxis(glm::radians(delta.x * lookSpeed), kUp) * body.localRotation());

    Transform* camera = pitchTarget();
    if (!camera || delta.y == 0) return;
    const Vec3 euler = camera->localEulerAngles();
    const float limit = std::clamp(maxPitch, 0.0f, 89.9f);
    const float pitch = std::clamp(signedAngle(euler.x) - delta.y * lookSpeed, -limit, limit);
    camera->setLocalEulerAngles(Vec3(pitch, euler.y, euler.z));
}

}  // namespace eng
