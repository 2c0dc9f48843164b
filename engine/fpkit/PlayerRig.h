#pragma once
// Builds a first-person player: a root object named and tagged as the settings say ("Player" by
// default) carrying a CharacterController capsule, a FirstPersonController and a FirstPersonLook, and
// a child object with the Camera at eye height. The capsule's centre is the object's origin.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class CharacterController;
class FirstPersonController;
class FirstPersonLook;

struct PlayerRigSettings {
    std::string name = "Player";
    std::string tag = "Player";
    int layer = 0;
    Vec3 position{0, 0, 0};
    float yaw = 0;  // degrees
    float radius = 0.4f;
    float height = 1.8f;
    float eyeHeight = 0.7f;  // camera above the object's origin
    std::string cameraName = "Camera";
    Transform* parent = nullptr;
};

struct PlayerRig {
    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
    FirstPersonController* mover = nullptr;
    FirstPersonLook* look = nullptr;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

PlayerRig createPlayerRig(const PlayerRigSettings& settings = {});

}  // namespace eng
