#pragma once
// A navigation agent: walks its object over the navigation mesh to a destination.
//
// The navigation world moves every live agent once a frame, after the behaviours' every-frame steps,
// by the frame's game time: agents stand still while the time scale is 0. An agent follows the corners
// of its path, keeps clear of other agents (local avoidance; agents push each other apart rather than
// overlap) and sets its object's position: x and z from the mesh, y from the mesh surface plus
// `baseOffset`. While it is moving along a path it turns its object (upright, about the vertical
// axis) towards its movement direction at `angularSpeed`; while stopped, arrived or without a destination it never writes the
// rotation, so game code can turn the object itself.
//
// Destinations: setDestination() may be called any number of times a frame; the last call before the
// world's step wins. Repeating the current destination costs nothing and does not restart the walk.
// The agent keeps its last destination when nothing sets it, also across being switched off and on.
// A destination off the mesh is replaced by the nearest mesh point (within about 10 m); an unreachable
// one by the nearest reachable point. On arrival (within `stoppingDistance`, or a few centimetres when
// that is 0) the agent brakes and stands; setting the same destination again only walks it back there
// when it has been pushed away.
//
// When the agent goes live (or the mesh is rebaked) it is placed on the mesh point nearest its object
// (within 2 m horizontally, 4 m vertically; otherwise it waits, logging a warning once, until a mesh is
// there). Moving the object from outside (game code, a parent) teleports the agent there. Switching the
// agent or its object off takes it out of the crowd; destroying the object mid-walk is harmless.
//
// Fields may be changed at any time; they take effect at the next step. Agents wider than the bake's
// agent radius may brush obstacles.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class NavigationWorld;

namespace detail {
// Per-agent run-time state, kept by the navigation world; never copied with the component.
struct NavAgentState {
    int slot = -1;                 // crowd index, -1 while not in the crowd
    bool registered = false;       // in the world's agent list
    bool hasDestination = false;   // a destination is set
    bool destinationDirty = false; // set since the last step
    Vec3 destination{0};           // as given
    bool targetValid = false;      // the destination was projected onto the mesh
    Vec3 target{0};                // the projected destination
    unsigned long long targetRef = 0; // its mesh polygon
    bool arrived = false;
    bool moving = false;           // the crowd has a move request for `target`
    bool placed = false;           // the object's position was written by the world
    Vec3 lastWritten{0};
    bool warnedOffMesh = false;
    // The last projection of a destination: game code sets the same destination frame after frame.
    unsigned long long projectedMesh = 0;  // the mesh it was made on, 0: none
    Vec3 projectedFrom{0};
    bool projectedOk = false;
    Vec3 projectedPoint{0};
    unsigned long long projectedRef = 0;
};
}  // namespace detail

class NavAgent : public ComponentOf<NavAgent> {
public:
    float speed = 3.5f;            // top speed, m/s
    float acceleration = 8.0f;     // m/s^2, for speeding up and braking
    float angularSpeed = 120.0f;   // turning speed while moving, degrees/s
    float radius = 0.35f;          // for avoidance between agents
    float height = 1.8f;
    float stoppingDistance = 0.0f; // arrive when the path's remaining length is at most this
    float baseOffset = 0.0f;       // the object's height above the mesh surface
    bool isStopped = false;        // brakes and stands while true, keeping its destination

    // Walk to `point` (see above).
    void setDestination(const Vec3& point);
    bool hasDestination() const { return state_.value.hasDestination; }
    // The destination as last set.
    Vec3 destination() const { return state_.value.destination; }
    // Forgets the destination: the agent brakes and stands.
    void resetPath();

    // Moves the agent and its object to the mesh point nearest `position` (within 2 m horizontally,
    // 4 m vertically) at once, keeping the destination. False, and nothing moves, when the agent is not
    // live or no mesh point is near.
    bool warp(const Vec3& position);

    // The agent's current velocity in m/s (zero while it is not on the mesh).
    Vec3 velocity() const;
    // Length of the path still ahead, along its corners; 0 once arrived or without a destination.
    float remainingDistance() const;
    // True while the agent has a destination it has not reached and a path towards it (also while
    // `isStopped`); false once arrived, without a destination, or when no path could be found.
    bool hasPath() const;
    // True while the agent is placed on the navigation mesh.
    bool isOnNavMesh() const { return state_.value.slot >= 0; }

protected:
    void onLive() override;
    void onNotLive() override;
    void onFreed() override;

private:
    friend class NavigationWorld;
    NavigationWorld* world() const;
    NoCopy<detail::NavAgentState> state_;
};

}  // namespace eng
