#include "game/customers/CheckPoint.h"

#include "engine/core/Invoke.h"
#include "engine/physics/Collider.h"
#include "game/customers/AiCustomer.h"

namespace game {

namespace {

const bool registered = eng::registerInvokable<CheckPoint>({{"POC", &CheckPoint::POC}});

}  // namespace

void CheckPoint::onTriggerStay(eng::Collider& other) {
    eng::GameObject& customer = other.gameObject();
    if (!customer.compareTag("Customer")) return;
    playerExist = &customer;
    if (CheckPoint* next = nextPoint.get()) {
        if (next->playerExist) return;
        AiCustomer* walker = customer.getComponent<AiCustomer>();
        eng::Transform* nextSpot = next->transform().parent();
        if (walker && nextSpot) walker->Target[AiCustomer::kTargetQueue] = nextSpot;
    } else if (Once) {
        invoke("POC", 3);
        Once = false;
    }
}

void CheckPoint::onTriggerExit(eng::Collider& other) {
    if (other.gameObject().compareTag("Customer")) playerExist = nullptr;
}

void CheckPoint::POC() {
    if (!playerExist) return;
    if (AiCustomer* customer = playerExist->getComponent<AiCustomer>()) customer->ProOnCounter();
}

}  // namespace game
