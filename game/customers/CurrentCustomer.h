#pragma once
// A trigger volume by the drawer that remembers the last customer who walked into it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CurrentCustomer : public eng::BehaviourOf<CurrentCustomer> {
public:
    eng::Ref<eng::GameObject> lastCustomers;  // the last object tagged "Customer" that entered

    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
