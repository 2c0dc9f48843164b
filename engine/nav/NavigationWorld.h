#pragma once
// The navigation service: bakes the navigation mesh from the live NavGeometry boxes and moves the
// NavAgents over it. Reach it with Engine::service<NavigationWorld>().
//
//  - Baking: after every scene load, and on demand with bake(). A scene without walkable geometry has
//    no mesh (agents stand still). If agents are live and no mesh was ever baked, the world bakes once
//    on its own before moving them (objects built outside a scene load).
//  - Moving: once a frame, after the behaviours' every-frame steps, by the frame's game time (nothing
//    moves while the time scale is 0); a long frame is walked in steps of at most 0.05 s. See NavAgent
//    for what an agent does.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/nav/NavBakeSettings.h"

namespace eng {

class NavAgent;
class NavGeometry;

class NavigationWorld : public Service {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    // Used by the next bake.
    NavBakeSettings settings;

    // Rebuilds the mesh from the live geometry now; live agents are placed again where their objects
    // stand and keep their destinations. False when no walkable surface resulted.
    bool bake();
    bool hasMesh() const;
    // True when the live geometry is not the set the last bake used (boxes switched on or off, added or
    // removed since; moving a box does not count), or when nothing was baked yet and geometry exists.
    // Scenes that switch obstacles during play bake again when this holds.
    bool geometryChangedSinceBake() const;
    int polygonCount() const;

    // The mesh point nearest `point`, if one lies within `maxDistance` (straight-line) of it.
    bool samplePosition(const Vec3& point, float maxDistance, Vec3& nearest) const;
    // Path corners from the mesh point nearest `from` to the one nearest `to` (both ends included);
    // an unreachable end gives the path to the nearest reachable point. False (corners empty) when
    // either end is not near the mesh (as for agents: start within 2 m, end within about 10 m).
    bool findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    int serviceOrder() const override { return service_order::Navigation; }
    void onSceneLoaded() override;
    void onLateUpdate(float dt) override;

private:
    friend class NavAgent;
    friend class NavGeometry;
    // Called by NavGeometry and NavAgent as they go live and stop being live (idempotent).
    void addGeometry(NavGeometry& geometry);
    void removeGeometry(NavGeometry& geometry);
    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);
    // NavAgent's queries and commands.
    Vec3 agentVelocity(const NavAgent& agent) const;
    float agentRemainingDistance(const NavAgent& agent) const;
    bool agentHasPath(const NavAgent& agent) const;
    bool warpAgent(NavAgent& agent, const Vec3& position);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
