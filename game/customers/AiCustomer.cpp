// The customer's lifecycle, its reactions to the store's trigger volumes and the helpers its walking
// (AiCustomerWalk.cpp) and checkout (AiCustomerCheckout.cpp) parts share.
#include "game/customers/AiCustomer.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/text/NumberText.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/customers/CheckPoint.h"
#include "game/store/FridgeDoor.h"
#include "game/store/GameManager.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SameValues.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<AiCustomer>(order::AiCustomer), true);

const bool registered = eng::registerInvokable<AiCustomer>({
    {"CounterTargetCheck", &AiCustomer::CounterTargetCheck},
    {"BillProCounter", &AiCustomer::BillProCounter},
    {"ProOnCounter", &AiCustomer::ProOnCounter},
});

bool isFridgeArea(const eng::GameObject& volume) {
    return volume.compareTag("Rackenter") && volume.name() == "racksEnter3";
}

}  // namespace

void AiCustomer::onStart() {
    Agent = gameObject().getComponent<eng::NavAgent>();
    Anim = gameObject().getComponent<eng::Animator>();
}

void AiCustomer::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& volume = other.gameObject();
    if (volume.compareTag("Rackenter")) {
        if (isFridgeArea(volume)) FridgeDoor::Open();
        if (randomNumber == 6) startRoutine(RotateAgent());
        // Only the first shelf area a customer enters fills its basket; crossing another one on the
        // way to the queue or the exit takes nothing more.
        CustomerPurchase();
    }
    if (volume.compareTag("Counterenter1") && targetCheck) {
        lastPoint = volume.getComponent<CheckPoint>();
        invoke("ProOnCounter", 3);
    }
    if (volume.compareTag("Storeout")) {
        // A shopper that has paid or found nothing is out of the store from here, though it still
        // walks the road to the exit point.
        if (isCusBuy || noStock) uncount();
        NotReturn = true;
    }
    if (volume.compareTag("Storein")) {
        NotBack = true;
        if (CusBell) {
            SoundManager::soundCusBell();
            CusBell = false;
        }
    }
}

void AiCustomer::onTriggerExit(eng::Collider& other) {
    if (isFridgeArea(other.gameObject())) FridgeDoor::Close();
}

PlaceProduct* AiCustomer::stockTable() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->plces.get() : nullptr;
}

PlaceProduct* AiCustomer::owningZone(int slot) {
    const int area = slot <= 6 ? 0 : slot <= 18 ? 1 : 2;
    if (SameValues* same = eng::findObjectOfType<SameValues>()) {
        PlaceProduct* zone = area == 0 ? same->S1.get() : area == 1 ? same->S2.get() : same->S3.get();
        if (zone) return zone;
    }
    static constexpr const char* kZoneNames[] = {"ShelEnter", "ShelEnter1", "ShelEnter2"};
    eng::GameObject* o = eng::findObject(kZoneNames[area]);
    return o ? o->getComponent<PlaceProduct>() : nullptr;
}

void AiCustomer::startOnHub(eng::Routine routine) {
    eng::Behaviour* owner = Tutorial::instanceTut.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) owner = this;
    owner->startRoutine(std::move(routine));
}

void AiCustomer::uncount() {
    // Only a counted shopper comes off the count, and only once.
    if (!counted_) return;
    counted_ = false;
    GlobalValues::CustomerCount -= 1;
    eng::log::info("CustomerCount is " + eng::text::intText(GlobalValues::CustomerCount));
}

// These run for every customer every frame: each reference is looked up once.
void AiCustomer::setWalking(bool walking) {
    if (eng::Animator* anim = Anim.get()) anim->setBool("walk", walking);
}

void AiCustomer::setDestination(const eng::Ref<eng::Transform>& point) {
    eng::NavAgent* agent = Agent.get();
    const eng::Transform* to = point.get();
    if (agent && to) agent->setDestination(to->position());
}

float AiCustomer::distanceTo(const eng::Ref<eng::Transform>& point) const {
    const eng::Transform* to = point.get();
    if (!to) return std::numeric_limits<float>::infinity();
    return eng::distance(transform().position(), to->position());
}

}  // namespace game
