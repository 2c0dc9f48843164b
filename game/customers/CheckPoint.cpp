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
    awaited_ = false;
    if (CheckPoint* next = nextPoint.get()) {
        if (next->playerExist) return;
        AiCustomer* walker = customer.getComponent<AiCustomer>();
        eng::Transform* nextSpot = next->transform().parent();
        if (!walker || !nextSpot) return;
        walker->Target[AiCustomer::kTargetQueue] = nextSpot;
        // The next spot counts as taken from now on, not only once the customer stands in it. Only a
        // queuing customer walks there: one merely passing by must not hold a spot it never takes.
        if (walker->targetCheck) {
            next->playerExist = &customer;
            next->awaited_ = true;
        }
    } else if (Once) {
        invoke("POC", 3);
        Once = false;
    }
}

void CheckPoint::onTriggerExit(eng::Collider& other) {
    if (!other.gameObject().compareTag("Customer")) return;
    playerExist = nullptr;
    awaited_ = false;
}

void CheckPoint::POC() {
    if (!playerExist) return;
    if (AiCustomer* customer = playerExist->getComponent<AiCustomer>()) customer->ProOnCounter();
}

}  // namespace game
