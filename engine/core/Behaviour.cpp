/*
 * Connects a behaviour to the engine's live list, start queue and scheduler when it becomes live,
 * stops being live, or asks for a routine or delayed call.
 */
#include "engine/core/Behaviour.h"

#include <string>

#include "engine/core/EngineInternals.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace eng {

// Only the Component part is copied. The created and started flags keep their defaults, so a copy
// goes through its own onCreate and onStart.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

void Behaviour::onLive() {
    detail::EngineInternals::behaviourBecameLive(*this);
    onEnable();
}

void Behaviour::onNotLive() {
    // Comes before the early return, so that destroyed behaviours are covered too.
    detail::EngineInternals::markLiveDirty();
    // A destroyed object gets no further callbacks.
    if (isPendingDestroy() || gameObject().isPendingDestroy()) return;
    onDisable();
    // Switching the object off ends its routines for good; disabling only the behaviour does not.
    if (!gameObject().activeInHierarchy()) detail::EngineInternals::scheduler().cancelRoutines(this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (isPendingDestroy() || gameObject().isPendingDestroy() || !gameObject().activeInHierarchy()) {
        log::error("Cannot start a routine on the inactive object " + gameObject().name());
        return {};
    }
    return detail::EngineInternals::scheduler().start(*this, std::move(routine));
}

void Behaviour::invoke(std::string_view method, float delay) {
    // typeid(*this) gives the most derived class, so the name is looked up for the actual game
    // class.
    const auto* call = detail::findInvokableMethod(typeid(*this), std::string(method));
    if (!call) {
        log::error("Delayed call to unknown method \"" + std::string(method) + "\" on " + gameObject().name());
        return;
    }
    if (isPendingDestroy() || gameObject().isPendingDestroy()) return;
    detail::EngineInternals::scheduler().schedule(*this, *call, delay);
}

}  // namespace eng
