#pragma once
// Pointer presses on colliders: onPointerDown / onPointerDrag / onPointerUp of behaviours.
//
// An engine service (created with the physics world) that reads the primary pointer (mouse button 0
// and Input::mousePosition()) once a frame, before the behaviours' every-frame steps, also while the
// time scale is 0:
//  - on the frame the button goes down, a ray from the current camera (Camera::current()) through the
//    pointer strikes the nearest collider on any layer but "Ignore Raycast" (trigger volumes are not
//    struck); the behaviours on that collider's object get onPointerDown;
//  - on every later frame while the button is held, the same object's behaviours get onPointerDrag,
//    wherever the pointer is;
//  - on the frame the button is released, they get onPointerUp.
// Only live behaviours are called: an object switched off meanwhile misses those callbacks, and a
// destroyed one gets nothing more.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace eng {

class PointerEvents : public Service {
public:
    int serviceOrder() const override { return service_order::PointerEvents; }
    void onPreUpdate() override;

    // The object that got the last down, while the button is held; nullptr otherwise.
    GameObject* pressedObject() const { return pressed_.get(); }

private:
    Ref<GameObject> pressed_;
};

}  // namespace eng
