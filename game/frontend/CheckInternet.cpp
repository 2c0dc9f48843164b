/*
 * One endless coroutine switches `checkNet` to match the device's reachability.
 */
#include "game/frontend/CheckInternet.h"

#include "engine/platform/Application.h"

namespace game {

void CheckInternet::onStart() { startRoutine(CheckLoop()); }

eng::Routine CheckInternet::CheckLoop() {
    while (true) {
        // Testing before waiting sets the notice at start, not one interval later.
        if (checkNet) checkNet->setActive(eng::app().internetReachability() == eng::NetworkReachability::NotReachable);
        co_await eng::WaitSeconds{checkInterval};
    }
}

}  // namespace game
