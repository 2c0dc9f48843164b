#pragma once
// First-person looking: every frame the look drag (Input::lookDelta(), plus addLookInput) turns the
// object about its up axis (x: right turns right) and pitches the camera transform (y: up looks up),
// at lookSpeed degrees per pixel, the pitch clamped to ±maxPitch.
//
// Switch this component off to freeze the view (pausing does): look input then does nothing, and
// input given while it is off is dropped, not applied later. Poses are read from the transforms every
// frame and written only when there is input, so code may set the player's and camera's rotation at
// any time.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class FirstPersonLook : public BehaviourOf<FirstPersonLook> {
public:
    float lookSpeed = 0.15f;  // degrees per pixel of drag
    float maxPitch = 80.0f;   // degrees up and down
    // What pitches; when unset, the first object below this one carrying a Camera.
    Ref<Transform> cameraTransform;

    // Look drag for this frame, in pixels (x right, y up); ignored while the component is not live.
    void addLookInput(Vec2 pixels);
    // The camera's pitch in degrees (positive looks down), or 0 without a camera.
    float pitch() const;

    void onDisable() override { pending_ = Vec2(0); }
    void onUpdate() override;

private:
    Transform* pitchTarget() const;
    Vec2 pending_{0, 0};
};

}  // namespace eng
