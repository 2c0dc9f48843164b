#include "engine/nav/NavAgent.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavigationWorld.h"

namespace eng {

NavigationWorld* NavAgent::world() const { return Engine::get().findService<NavigationWorld>(); }

void NavAgent::setDestination(const Vec3& point) {
    auto& s = state_.value;
    s.hasDestination = true;
    s.destination = point;
    s.destinationDirty = true;
}

void NavAgent::resetPath() {
    auto& s = state_.value;
    s.hasDestination = false;
    s.destinationDirty = true;
}

bool NavAgent::warp(const Vec3& position) {
    NavigationWorld* w = world();
    return w && w->warpAgent(*this, position);
}

Vec3 NavAgent::velocity() const {
    NavigationWorld* w = world();
    return w ? w->agentVelocity(*this) : Vec3(0);
}

float NavAgent::remainingDistance() const {
    NavigationWorld* w = world();
    return w ? w->agentRemainingDistance(*this) : 0.0f;
}

bool NavAgent::hasPath() const {
    NavigationWorld* w = world();
    return w && w->agentHasPath(*this);
}

void NavAgent::onLive() { Engine::get().service<NavigationWorld>().addAgent(*this); }

void NavAgent::onNotLive() {
    if (NavigationWorld* w = world()) w->removeAgent(*this);
}

void NavAgent::onFreed() { onNotLive(); }

}  // namespace eng
