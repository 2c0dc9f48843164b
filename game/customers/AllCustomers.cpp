/*
 * Counts down to spawn attempts and, ahead of that in each frame, rebakes the navigation mesh if
 * geometry has changed, so a customer spawned in that frame starts on a current mesh. Spawn clones
 * a model first and then overwrites the clone's scene references from `test`; a field not assigned
 * there keeps the model's value.
 */
#include "game/customers/AllCustomers.h"

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationWorld.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/customers/AiCustomer.h"
#include "game/store/Equip.h"

namespace game {

namespace {

// The comma expression calls set() for its effect and yields true, so the order is registered
// during static initialisation.
const bool ordered = (eng::ExecutionOrder::set<AllCustomers>(order::AllCustomers), true);

}  // namespace

// Starts with a full interval, so the first attempt is not made at once.
void AllCustomers::onStart() { timer = spawnInterval; }

void AllCustomers::onUpdate() {
    // Racks restored or bought and the partition of the back room switch obstacles during play;
    // customers must walk around what stands now.
    if (auto* nav = eng::Engine::get().findService<eng::NavigationWorld>(); nav && nav->geometryChangedSinceBake())
        nav->bake();

    // The frame that brings the timer to zero or below still returns; the attempt falls in the
    // next frame. With 0.01 left and a 0.02 step the timer ends at -0.01, and the overshoot is
    // dropped when the interval is set again.
    if (timer > 0) {
        timer -= eng::Time::deltaTime();
        return;
    }
    if (Equip::instance && Equip::instance->StoreStatusCheck) Spawn();
    timer = spawnInterval;
}

AiCustomer* AllCustomers::Spawn() {
    if (Customers.empty() || !spawnPoint) return nullptr;
    // The upper bound is exclusive: three models give 0, 1 or 2.
    const int k = eng::Random::range(0, int(Customers.size()));
    eng::GameObject* model = Customers[size_t(k)].get();
    if (!model) return nullptr;
    eng::GameObject& copy = eng::instantiate(*model, spawnPoint->position(), spawnPoint->rotation());
    AiCustomer* customer = copy.getComponent<AiCustomer>();
    const AiCustomer* shared = test.get();
    // Without a template the copy stays in the scene with the model's own references.
    if (!customer || !shared) return customer;

    // Exactly the shared references; the basket lists, the layer mask and the turn speed stay the
    // model's own.
    customer->BillPaymentPanel = shared->BillPaymentPanel;
    customer->CashReceived = shared->CashReceived;
    customer->ChangeReturn = shared->ChangeReturn;
    customer->Giving = shared->Giving;
    customer->ScreenPrice1 = shared->ScreenPrice1;
    customer->ScreenPrice2 = shared->ScreenPrice2;
    customer->CalScreenPrice = shared->CalScreenPrice;
    customer->OKbtn = shared->OKbtn;
    customer->Rebtn = shared->Rebtn;
    customer->N1 = shared->N1;
    customer->N5 = shared->N5;
    customer->N10 = shared->N10;
    customer->N20 = shared->N20;
    customer->N50 = shared->N50;
    customer->C1 = shared->C1;
    customer->C5 = shared->C5;
    customer->C10 = shared->C10;
    customer->C25 = shared->C25;
    customer->C50 = shared->C50;
    customer->lookAt = shared->lookAt;
    customer->CounterProducts = shared->CounterProducts;
    // Each customer needs its own entries, because CheckPoint moves one walker's queue target
    // along the line without touching the others or `test`.
    for (int i = 0; i < AiCustomer::kTargets; ++i) customer->Target[size_t(i)] = shared->Target[size_t(i)];
    customer->cam = shared->cam;
    customer->DollarAnim = shared->DollarAnim;
    return customer;
}

}  // namespace game
