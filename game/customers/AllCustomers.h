#pragma once
// The customers' spawner (one per gameplay scene). Every `spawnInterval` seconds of game time it makes
// one attempt: while the store is open it copies a randomly chosen customer model at the spawn point
// and gives the copy the shared scene references of the template customer `test`; while it is closed
// the attempt is dropped. Either way the next attempt comes a full interval later.
//
// It also keeps the navigation mesh current: racks bought and partitions opened during play change the
// store's obstacles, and the mesh is baked again within a frame of such a change.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class AiCustomer;

class AllCustomers : public eng::BehaviourOf<AllCustomers> {
public:
    std::vector<eng::Ref<eng::GameObject>> Customers;  // the customer models to copy
    eng::Ref<eng::Transform> spawnPoint;               // where copies are created, outside the store
    eng::Ref<AiCustomer> test;                         // the template customer
    float spawnInterval = 16;                          // seconds of game time between attempts
    float timer = 0;                                   // countdown to the next attempt

    void onStart() override;
    void onUpdate() override;

    // Copies a model at the spawn point and fills in the shared references; the new customer, or
    // nullptr when there is no model or spawn point.
    AiCustomer* Spawn();
};

}  // namespace game
