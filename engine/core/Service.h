#pragma once
// An engine service (physics, input, UI, audio, navigation, ...): one instance per engine, created on
// first use through Engine::service<T>(), destroyed by Engine::reset(). The frame loop calls its hooks.
#include "engine/core/ServiceOrder.h"

namespace eng {

class Service {
public:
    virtual ~Service() = default;
    // Lower runs first within each hook; every service takes its place from ServiceOrder.h.
    virtual int serviceOrder() const = 0;
    // Step 1 of the frame: sample input.
    virtual void onFrameBegin() {}
    // Step 2: one fixed physics step of `dt` game seconds (never while the time scale is 0).
    virtual void onFixedStep(float dt) {}
    // Step 4, before the behaviours' every-frame steps (UI event dispatch).
    virtual void onPreUpdate() {}
    // Step 5, after the every-frame steps and before routines: game-time systems (tweens, agents).
    virtual void onLateUpdate(float dt) {}
    // Step 6, after destruction took effect and before a pending scene load.
    virtual void onEndOfFrame() {}
    // After a scene's objects were built and created (navigation bakes here).
    virtual void onSceneLoaded() {}
};

}  // namespace eng
