// The customer's walking step, its three movements, the area choice, the queue and the purchase
// choice at the shelves.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/NumberText.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/customers/AiCustomer.h"
#include "game/customers/CheckPoint.h"
#include "game/store/Equip.h"
#include "game/store/PlaceProduct.h"

namespace game {

namespace {

using eng::text::intText;

constexpr float kLeaveThreshold = 0.9f;
constexpr float kNoStockLeaveThreshold = 1.2f;
constexpr float kAreaThreshold = 0.5f;
constexpr float kQueueThreshold = 0.9f;
constexpr float kCounterThreshold = 0.5f;
constexpr float kFaceSpeed = 10;

// The slots of an area code (0: A, 5: B, 6: C), first and last.
void areaSlots(int code, int& first, int& last) {
    if (code == 5) {
        first = 7;
        last = 18;
    } else if (code == 6) {
        first = 19;
        last = 22;
    } else {
        first = 0;
        last = 6;
    }
}

}  // namespace

void AiCustomer::onUpdate() {
    Equip* equip = Equip::instance.get();
    if (firstcounter && equip && equip->CounterCheck) {
        HandleTouch();
        CashPanel();
    }

    PlaceProduct* table = stockTable();
    const bool open = equip && equip->StoreStatusCheck && !(table && table->GorceryFinished);
    const bool crowded = GlobalValues::CustomerCount > 2;
    if (!targetCheck) {
        if (open) {
            if (SCin) {
                // at the shelf: nothing to walk to
            } else if (NotReturn || crowded) {
                leave(kLeaveThreshold);
            } else {
                if (OnceCheck) chooseArea();
                goToArea();
            }
        } else if (!NotBack) {
            leave(kLeaveThreshold);
        } else if (!(NotReturn || SCin || crowded)) {
            // Already inside when the store closed: shops on (area A if none was chosen yet).
            goToArea();
        }
    }
    if (noStock && !targetCheck) leave(kNoStockLeaveThreshold);
    if (okbtncheck && !targetCheck) leave(kLeaveThreshold);
    if (targetCheck) queueStep();
}

// ---- movements

void AiCustomer::leave(float threshold) {
    setDestination(Target[kTargetExit]);
    if (distanceTo(Target[kTargetExit]) < threshold) {
        setWalking(false);
        if (isPendingDestroy()) return;
        // A shopper still counted (one that turned back after being counted) comes off the count as
        // it goes.
        uncount();
        eng::destroy(gameObject());
    } else {
        setWalking(true);
    }
}

void AiCustomer::goToArea() {
    const int index = randomNumber >= 0 && randomNumber < kTargets ? randomNumber : kTargetAreaA;
    const eng::Ref<eng::Transform>& point = Target[size_t(index)];
    setDestination(point);
    if (distanceTo(point) < kAreaThreshold) {
        setWalking(false);
        if (Anim) Anim->setBool("pick", true);
        if (SCin) return;
        SCin = true;
        counted_ = true;
        GlobalValues::CustomerCount += 1;
        eng::log::info("GlobalValues.CustomerCount is " + intText(GlobalValues::CustomerCount));
    } else {
        setWalking(true);
    }
}

void AiCustomer::faceCounter() {
    if (!lookAt) return;
    const eng::Vec3 own = transform().position();
    const eng::Vec3 to = lookAt->transform().position();
    const eng::Vec3 forward{to.x - own.x, 0, to.z - own.z};
    if (glm::length(forward) < 1e-4f) return;
    transform().setRotation(
        eng::slerpClamped(transform().rotation(), eng::lookRotation(forward), kFaceSpeed * eng::Time::deltaTime()));
}

void AiCustomer::chooseArea() {
    if (GlobalValues::LevelCounter > 9) {
        randomIndex = eng::Random::range(0, int(numbers.size()));
        randomNumber = numbers[size_t(randomIndex)];
    } else {
        randomNumber = numbers[0];
    }
    eng::log::info("1122 Hello Random Number is " + intText(randomNumber));
    OnceCheck = false;
}

void AiCustomer::queueStep() {
    if (Anim) Anim->setBool("pick", false);
    const eng::Ref<eng::Transform>& spot = Target[kTargetQueue];
    eng::Transform* volume = spot ? spot->child(CheckPoint::Spot::Volume) : nullptr;
    CheckPoint* cp = volume ? volume->gameObject().getComponent<CheckPoint>() : nullptr;
    if (!cp) return;
    // A spot held for this customer while it walks there is its own to walk to.
    if (!cp->playerExist || cp->awaits(gameObject())) {
        setDestination(spot);
        if (distanceTo(spot) < kQueueThreshold) {
            faceCounter();
            setWalking(false);
        } else {
            setWalking(true);
        }
    }
    if (!cp->nextPoint) {
        // Only one customer is served at a time: while another holds the counter spot this one stops
        // where it is, as a customer behind a taken spot waits.
        if (cp->playerExist && cp->playerExist.get() != &gameObject()) {
            if (Agent) Agent->resetPath();
            setWalking(false);
            return;
        }
        setDestination(spot);
        if (distanceTo(spot) < kCounterThreshold) {
            faceCounter();
            setWalking(false);
            if (placecheck) {
                if (Anim) Anim->setBool("place", true);
                placecheck = false;
                firstcounter = true;
            }
        } else {
            setWalking(true);
        }
    }
}

eng::Routine AiCustomer::RotateAgent() {
    const eng::Quat goal = eng::eulerToQuat(layout::kFridgeCustomerEuler);
    for (;;) {
        const eng::Quat now = transform().localRotation();
        if (eng::angleBetween(now, goal) > 0.01f) {
            transform().setLocalRotation(eng::nlerpClamped(now, goal, eng::Time::deltaTime() * rotationSpeed));
            co_await eng::NextFrame{};
        } else {
            transform().setLocalRotation(goal);
            co_return;
        }
    }
}

// ---- the purchase choice

void AiCustomer::takeItem(PlaceProduct& table, int s, int position) {
    PlaceProduct::ShelfProducts& slot = table.shelfproducts[size_t(s)];
    PPList.push_back(s);
    if (int(HoldProValue.size()) <= position) HoldProValue.resize(size_t(position) + 1);
    HoldProValue[size_t(position)] = slot.product ? slot.product->name() : std::string();
    if (slot.product)
        if (eng::Transform* item = slot.product->transform().child(PlaceProduct::Display::kFirstItem + slot.Counter - 1)) item->gameObject().setActive(false);
    slot.Counter -= 1;
    // The zone that owns the area copies its counts over the others every frame: the take must be
    // made there too, or the next copy puts the item back.
    if (PlaceProduct* owner = owningZone(s); owner && owner != &table && s < int(owner->shelfproducts.size()))
        owner->shelfproducts[size_t(s)].Counter -= 1;
}

void AiCustomer::CustomerPurchase() {
    if (purchased_) return;
    purchased_ = true;

    PlaceProduct* table = stockTable();
    const int wanted = eng::Random::range(1, 3);
    tempcount = wanted;
    eng::log::info("Value of pickCount " + intText(wanted));
    int first = 0, last = 0;
    areaSlots(randomNumber, first, last);

    for (int i = 0; i < wanted; ++i) {
        if (table)
            for (int s = first; s <= last && s < int(table->shelfproducts.size()); ++s)
                if (table->shelfproducts[size_t(s)].Counter >= 1) Contains.push_back(s);
        eng::log::info(first == 0 ? "Checking slots 0 to 6" : "Checking slots 7 to 22");
        const int count = int(Contains.size());
        eng::log::info("Contains length is " + intText(count));
        if (count == 0) {
            // Nothing left for a second product: the basket is what was taken.
            if (i > 0) tempcount = int(PPList.size());
            break;
        }
        if (count >= wanted || i > 0) {
            const int s = Contains[size_t(eng::Random::range(0, count))];
            pickProduct = s;
            takeItem(*table, s, i);
            eng::log::info("Value of pickProduct " + intText(s));
        } else {
            // Two wanted and a single stocked slot: both from it, or nothing if it holds one item.
            const int s = Contains[0];
            if (table->shelfproducts[size_t(s)].Counter >= 2) {
                for (int k = jc; k < wanted; ++k) {
                    eng::log::info("value of jc is " + intText(jc));
                    eng::log::info("value of pickCount is " + intText(wanted));
                    takeItem(*table, s, k);
                    eng::log::info("here1");
                }
                jc = wanted;
            }
            Contains.clear();
            break;
        }
        Contains.clear();
    }
    if (PPList.empty()) noStock = true;
    invoke("CounterTargetCheck", 3);
}

void AiCustomer::CounterTargetCheck() {
    if (noStock) return;
    targetCheck = true;
    invoke("BillProCounter", 2);
}

}  // namespace game
