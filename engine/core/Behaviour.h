#pragma once
// A behaviour: a component with game logic that the frame loop calls.
//
// Lifecycle (all on the main thread):
//  - onCreate: once, synchronously, when its object is created active or first becomes active in the
//    hierarchy (inside the instantiate / setActive call). For a scene load, every creation step of the
//    scene runs before any of its first-frame steps. Runs even if the behaviour itself is disabled.
//  - onEnable / onDisable: each time the behaviour becomes live / stops being live.
//  - onStart: once, at the next frame's start phase (never inside the activation call), before the
//    first onUpdate; behaviours are started in execution order.
//  - onUpdate: every frame while live, also while the time scale is 0.
//  - trigger and pointer callbacks: delivered by the physics service.
//  - onApplicationFocus: when the application gains or loses focus.
// Destroying the object ends all callbacks at once, with its routines and delayed calls.
// Switching the object off ends its routines for good; its delayed calls still fire.
//
// Game classes derive from BehaviourOf<Self>.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

class Collider;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onApplicationFocus(bool hasFocus) {}

    // Starts a routine owned by this behaviour; its first segment runs before this call returns.
    // Refused (error log, routine dropped) when the object is not active in the hierarchy.
    RoutineHandle startRoutine(Routine routine);

    // Schedules the method registered under `method` for this class to run after `delay` seconds of
    // game time. An unknown name is logged as an error and nothing is scheduled.
    void invoke(std::string_view method, float delay);

    bool hasStarted() const { return started_; }
    int executionOrder() const { return order_; }

protected:
    void onLive() override;
    void onNotLive() override;

private:
    friend class Engine;
    friend class Component;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int order_ = 0;
};

template <class Derived, class Base = Behaviour>
using BehaviourOf = ComponentOf<Derived, Base>;

}  // namespace eng
