/*
 * Turns the state of mouse button 0 into callbacks on one object's behaviours. A ray cast on the
 * press picks the object and pressed_ remembers it, so drags and the release go there without
 * another cast.
 */
#include "engine/physics/PointerEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

enum class PointerEvent { Down, Drag, Up };

void send(GameObject& target, PointerEvent e) {
    if (target.isPendingDestroy() || !target.activeInHierarchy()) return;
    for (Behaviour* b : target.getComponents<Behaviour>()) {
        // Asked again for each behaviour, so one disabled by an earlier callback of this loop is
        // skipped.
        if (!b->isActiveAndEnabled()) continue;
        switch (e) {
            case PointerEvent::Down: b->onPointerDown(); break;
            case PointerEvent::Drag: b->onPointerDrag(); break;
            case PointerEvent::Up: b->onPointerUp(); break;
        }
    }
}

}  // namespace

void PointerEvents::onPreUpdate() {
    if (Input::getMouseButtonDown(0)) {
        // Cleared first: a press that strikes nothing must not leave the previous target.
        pressed_.reset();
        if (Camera* camera = Camera::current()) {
            RaycastHit hit;
            if (Physics::raycast(camera->screenPointToRay(Input::mousePosition()), hit, kInfinity,
                                 kDefaultRaycastLayers)) {
                pressed_ = hit.gameObject;
                send(*hit.gameObject, PointerEvent::Down);
            }
        }
    } else if (Input::getMouseButton(0)) {
        if (GameObject* target = pressed_.get()) send(*target, PointerEvent::Drag);
    }
    // Not an else: a press and release within one frame sends Down, then Up.
    if (Input::getMouseButtonUp(0)) {
        if (GameObject* target = pressed_.get()) send(*target, PointerEvent::Up);
        pressed_.reset();
    }
}

}  // namespace eng
