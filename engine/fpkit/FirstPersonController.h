#pragma once
// First-person walking: every frame the joystick (Input::moveAxis(), plus setMoveInput) moves the
// object along its own facing, flattened: x strafes right, y walks forward, at walkSpeed for a full
// stick. The move goes through the CharacterController on the same object when there is a live one
// (walls, steps, and gravity while nothing is under it); without one the object glides at its current
// height. Moves use game time, so nothing walks while the time scale is 0.
//
// Turning and looking are FirstPersonLook's part (a separate component, switched off while paused).
// The pose is read from the transform every frame and nothing is cached, so teleports (switching the
// object off, setting its pose, switching it on) stick.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class FirstPersonController : public BehaviourOf<FirstPersonController> {
public:
    float walkSpeed = 3.0f;   // metres per second at a full stick
    float gravity = -9.81f;   // vertical acceleration while not on the floor (m/s²)

    // Joystick input added to Input::moveAxis() (tests, scripted walks); kept until set again. The sum
    // is clamped to unit length.
    void setMoveInput(Vec2 axis) { moveInput_ = axis; }
    Vec2 moveInput() const { return moveInput_; }
    // Look input for this frame, handed to the FirstPersonLook on the same object (dropped while that
    // is switched off or missing).
    void addLookInput(Vec2 pixels);
    // Current vertical speed (m/s; negative while falling).
    float verticalSpeed() const { return verticalSpeed_; }

    void onEnable() override { verticalSpeed_ = 0; }
    void onUpdate() override;

private:
    Vec2 moveInput_{0, 0};
    float verticalSpeed_ = 0;
};

}  // namespace eng
