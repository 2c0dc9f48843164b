#include "engine/fpkit/PlayerRig.h"

#include "engine/core/Engine.h"
#include "engine/fpkit/FirstPersonController.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

namespace eng {

PlayerRig createPlayerRig(const PlayerRigSettings& s) {
    PlayerRig rig;
    GameObject& player = createObject(s.name, s.parent);
    player.setTag(s.tag);
    player.setLayer(s.layer);
    player.transform().setLocalPosition(s.position);
    player.transform().setLocalEulerAngles(Vec3(0, s.yaw, 0));
    rig.player = &player;
    rig.controller = &player.addComponent<CharacterController>(s.radius, s.height);

    GameObject& eye = createObject(s.cameraName, &player.transform());
    eye.setLayer(s.layer);
    eye.transform().setLocalPosition(Vec3(0, s.eyeHeight, 0));
    rig.cameraObject = &eye;
    rig.camera = &eye.addComponent<Camera>();

    rig.mover = &player.addComponent<FirstPersonController>();
    rig.look = &player.addComponent<FirstPersonLook>();
    rig.look->cameraTransform = &eye.transform();
    return rig;
}

}  // namespace eng
