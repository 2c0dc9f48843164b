#include "engine/nav/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBaker.h"

namespace eng {

namespace {

// Search boxes (half extents) for putting points on the mesh.
constexpr float kPlaceExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kNearExtents[3] = {1.0f, 2.0f, 1.0f};
constexpr float kFarExtents[3] = {10.0f, 10.0f, 10.0f};
// An agent counts as arrived this close to its destination when its stopping distance is 0.
constexpr float kArriveDistance = 0.05f;
// An arrived agent pushed this much farther than its arrival distance walks back when its
// destination is set again.
constexpr float kRearmDistance = 0.15f;
// Below this horizontal speed an agent does not turn its object.
constexpr float kTurnMinSpeed = 0.05f;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;
constexpr int kMinCrowdCapacity = 32;
constexpr float kMaxStep = 0.05f;
constexpr int kMaxSteps = 8;
// Avoidance looks for neighbours this many agent radii away.
constexpr float kQueryRangeRadii = 12.0f;

struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

Vec3 toVec(const float* p) { return {p[0], p[1], p[2]}; }
float horizontalDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Turns `current` towards facing `direction` (horizontal) by at most `maxDegrees`.
Quat turnTowards(const Quat& current, const Vec3& direction, float maxDegrees) {
    const Quat goal = lookRotation(Vec3(direction.x, 0, direction.z));
    const float angle = angleBetween(current, goal);
    if (angle <= maxDegrees || angle <= 0.0f) return goal;
    return slerpClamped(current, goal, maxDegrees / angle);
}

}  // namespace

struct NavigationWorld::Impl {
    std::vector<NavGeometry*> geometry;
    std::vector<NavAgent*> agents;
    NavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int crowdCapacity = 0;
    float crowdRadius = 0;
    bool bakedOnce = false;
    std::vector<uint64_t> bakedGeometry;  // ids of the geometry the last bake used, sorted
    // The live set is compared with the baked one only after it changed: the check runs every frame.
    uint64_t geometryVersion = 0;
    uint64_t checkedVersion = ~uint64_t(0);
    bool changedAtCheck = false;
    float bakeRadius = 0;  // the agent radius of the last bake; the crowd is sized for at least this
    uint64_t meshGeneration = 0;  // unique to the current mesh among all bakes, 0: none
    dtQueryFilter filter;

    std::vector<uint64_t> liveGeometryIds() const {
        std::vector<uint64_t> ids;
        ids.reserve(geometry.size());
        for (const NavGeometry* g : geometry) ids.push_back(g->id().key());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static detail::NavAgentState& state(NavAgent& a) { return a.state_.value; }
    static const detail::NavAgentState& state(const NavAgent& a) { return a.state_.value; }

    bool project(const Vec3& p, const float* extents, dtPolyRef& ref, Vec3& out) const {
        if (!query) return false;
        const float c[3] = {p.x, p.y, p.z};
        float nearest[3];
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(c, extents, &filter, &ref, nearest)) || !ref) return false;
        out = toVec(nearest);
        return true;
    }

    dtCrowdAgentParams params(const NavAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(a.radius, 0.01f);
        p.height = std::max(a.height, 0.01f);
        p.maxAcceleration = std::max(a.acceleration, 0.0f);
        p.maxSpeed = std::max(a.speed, 0.0f);
        p.collisionQueryRange = p.radius * kQueryRangeRadii;
        p.pathOptimizationRange = p.radius * 30.0f;
        // No separation steering: it keeps pushing agents off goals that lie near other agents (queue
        // spots); avoidance steers around agents and the crowd resolves any overlap.
        p.separationWeight = 0.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        return p;
    }

    float arriveDistance(const NavAgent& a) const { return std::max(a.stoppingDistance, kArriveDistance); }

    void detach(NavAgent& a) {
        auto& s = state(a);
        if (s.slot >= 0 && crowd) crowd->removeAgent(s.slot);
        s.slot = -1;
        s.moving = false;
    }

    // Lets go of everything tied to the current mesh: crowd slots and the destinations' polygons (the
    // destinations are projected again onto the next mesh; agents that stood at theirs stay arrived).
    void detachAll() {
        for (NavAgent* a : agents) {
            detach(*a);
            if (state(*a).hasDestination) state(*a).destinationDirty = true;
        }
        crowd.reset();
        crowdCapacity = 0;
    }

    void rebuildCrowd(int capacity, float radius) {
        for (NavAgent* a : agents) detach(*a);
        crowd.reset(dtAllocCrowd());
        crowdCapacity = 0;
        // The crowd's neighbour grid has cells three times the radius it is given wide. With the agents'
        // own radius a neighbour query reads 9 by 9 cells; with cells as wide as the query range it
        // reads 2 or 3 a side and yields the same candidates, which the crowd then filters by distance
        // (only their order differs, which matters for exact distance ties alone, and only more than
        // 32 agents in those cells would crowd one out). The wider radius also widens the search box
        // for placing an agent, whose point is always on the mesh already.
        const float gridRadius = std::max(radius, radius * kQueryRangeRadii / 3.0f);
        if (!crowd || !crowd->init(capacity, gridRadius, mesh.get())) {
            crowd.reset();
            log::error("Navigation: could not create the agent crowd");
            return;
        }
        crowdCapacity = capacity;
        crowdRadius = radius;
        // One moderate avoidance quality for every agent: good enough for shoppers, cheap per frame.
        // Cheaper settings were measured with the open store full of shoppers: fewer velocity samples
        // (divisions, rings or depth) or a shorter neighbour range change where shoppers walk and what
        // they choose; a shorter path optimisation range changes nothing and saves nothing measurable.
        dtObstacleAvoidanceParams ap{};
        ap.velBias = 0.5f;
        ap.weightDesVel = 2.0f;
        ap.weightCurVel = 0.75f;
        ap.weightSide = 0.75f;
        ap.weightToi = 2.5f;
        ap.horizTime = 2.5f;
        ap.gridSize = 33;
        ap.adaptiveDivs = 5;
        ap.adaptiveRings = 2;
        ap.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(0, &ap);
    }

    void ensureCrowd() {
        int needed = int(agents.size());
        float radius = bakeRadius;
        for (NavAgent* a : agents) radius = std::max(radius, a->radius);
        if (crowd && needed <= crowdCapacity && radius <= crowdRadius) return;
        int capacity = std::max(kMinCrowdCapacity, crowdCapacity);
        while (capacity < needed) capacity *= 2;
        rebuildCrowd(capacity, radius);
    }

    // Stands the object on the mesh point, turned to `facing` if given. The position is read back once
    // after both writes, so the object's world pose is worked out and invalidated once a step.
    void writePose(NavAgent& a, const Vec3& meshPoint, const Quat* facing = nullptr) {
        auto& s = state(a);
        Transform& t = a.transform();
        const Vec3 want = meshPoint + Vec3(0, a.baseOffset, 0);
        if (!s.placed || glm::dot(want - s.lastWritten, want - s.lastWritten) > 1e-12f) t.setPosition(want);
        if (facing) t.setRotation(*facing);
        s.lastWritten = t.position();
        s.placed = true;
    }

    // Puts the agent into the crowd at the mesh point nearest `where` (the agent's feet).
    bool place(NavAgent& a, const Vec3& where) {
        auto& s = state(a);
        dtPolyRef ref;
        Vec3 p;
        if (!project(where, kPlaceExtents, ref, p)) {
            if (!s.warnedOffMesh) {
                log::warning("Navigation: agent " + a.gameObject().name() + " is not near the navigation mesh");
                s.warnedOffMesh = true;
            }
            return false;
        }
        const dtCrowdAgentParams ap = params(a);
        const float pos[3] = {p.x, p.y, p.z};
        const int slot = crowd->addAgent(pos, &ap);
        if (slot < 0) return false;
        s.slot = slot;
        s.moving = false;
        s.warnedOffMesh = false;
        writePose(a, p);
        return true;
    }

    Vec3 feet(NavAgent& a) const { return a.transform().position() - Vec3(0, a.baseOffset, 0); }

    void resolveDestination(NavAgent& a) {
        auto& s = state(a);
        s.destinationDirty = false;
        if (!s.hasDestination) {
            s.targetValid = false;
            s.arrived = false;
            return;
        }
        if (s.projectedMesh != meshGeneration || s.projectedFrom != s.destination) {
            dtPolyRef ref;
            s.projectedOk = project(s.destination, kNearExtents, ref, s.projectedPoint) ||
                            project(s.destination, kFarExtents, ref, s.projectedPoint);
            s.projectedRef = ref;
            s.projectedMesh = meshGeneration;
            s.projectedFrom = s.destination;
        }
        if (!s.projectedOk) {
            s.targetValid = false;
            return;
        }
        const dtPolyRef ref = dtPolyRef(s.projectedRef);
        const Vec3 q = s.projectedPoint;
        const bool changed = !s.targetValid || glm::length(q - s.target) > 1e-3f;
        s.targetValid = true;
        s.targetRef = ref;
        if (changed) {
            s.target = q;
            s.arrived = false;
            s.moving = false;  // re-request below
        } else if (s.arrived && s.slot >= 0) {
            const Vec3 pos = toVec(crowd->getAgent(s.slot)->npos);
            if (horizontalDistance(pos, s.target) > arriveDistance(a) + kRearmDistance) s.arrived = false;
        }
    }

    void beforeStep(NavAgent& a) {
        auto& s = state(a);
        if (s.slot < 0 && !place(a, feet(a))) return;
        // The object was moved from outside since the last step: follow it.
        if (glm::length(a.transform().position() - s.lastWritten) > 1e-4f) {
            detach(a);
            if (!place(a, feet(a))) return;
            if (s.hasDestination) s.destinationDirty = true;
            s.arrived = false;
        }
        dtCrowdAgentParams ap = params(a);
        // On the last stretch the agent heads straight for its goal: velocity sampling against the mesh
        // border keeps it wobbling short of goals that lie on the border (next to a shelf). Collisions
        // with other agents are still resolved.
        if (s.moving && goalDistance(*crowd->getAgent(s.slot)) <= 2 * ap.radius)
            ap.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
        crowd->updateAgentParameters(s.slot, &ap);
        if (s.destinationDirty) resolveDestination(a);
        const bool want = s.hasDestination && s.targetValid && !s.arrived && !a.isStopped;
        if (want && !s.moving) {
            const float t[3] = {s.target.x, s.target.y, s.target.z};
            if (crowd->requestMoveTarget(s.slot, dtPolyRef(s.targetRef), t)) s.moving = true;
        } else if (!want && s.moving) {
            crowd->resetMoveTarget(s.slot);
            s.moving = false;
        }
    }

    // Path length from the agent to its goal along the corners it steers by; infinite when the goal
    // is not among them (farther than a few corners) or the path is not settled yet.
    static float goalDistance(const dtCrowdAgent& ag) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return kFar;
        if (ag.ncorners == 0) return 0;
        if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return kFar;
        float length = 0;
        Vec3 from = toVec(ag.npos);
        for (int i = 0; i < ag.ncorners; ++i) {
            const Vec3 c = toVec(&ag.cornerVerts[i * 3]);
            length += horizontalDistance(from, c);
            from = c;
        }
        return length;
    }

    void afterStep(NavAgent& a, float dt) {
        auto& s = state(a);
        if (s.slot < 0) return;
        const dtCrowdAgent& ag = *crowd->getAgent(s.slot);
        if (s.moving && goalDistance(ag) <= arriveDistance(a)) {
            crowd->resetMoveTarget(s.slot);
            s.moving = false;
            s.arrived = true;
        }
        const Vec3 v = toVec(ag.vel);
        if (s.moving && glm::length(Vec2(v.x, v.z)) > kTurnMinSpeed) {
            const Quat facing = turnTowards(a.transform().rotation(), v, std::max(a.angularSpeed, 0.0f) * dt);
            writePose(a, toVec(ag.npos), &facing);
        } else {
            writePose(a, toVec(ag.npos));
        }
    }

    float corridorLength(const dtCrowdAgent& ag) const {
        const dtPathCorridor& c = ag.corridor;
        if (!query || c.getPathCount() == 0) return 0;
        float pts[kMaxCorners * 3];
        int n = 0;
        query->findStraightPath(ag.npos, c.getTarget(), c.getPath(), c.getPathCount(), pts, nullptr, nullptr, &n,
                                kMaxCorners);
        float length = 0;
        // The first point is the agent's own position.
        for (int i = 1; i < n; ++i) length += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
        return length;
    }
};

NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {}

NavigationWorld::~NavigationWorld() {
    // Agents outliving the world (only during engine teardown) must not point into it.
    for (NavAgent* a : impl_->agents) {
        Impl::state(*a).slot = -1;
        Impl::state(*a).registered = false;
    }
}

bool NavigationWorld::bake() {
    Impl& m = *impl_;
    m.detachAll();
    m.query.reset();
    m.mesh.reset();
    m.bakedOnce = true;
    m.bakedGeometry = m.liveGeometryIds();
    m.checkedVersion = m.geometryVersion;
    m.changedAtCheck = false;
    m.bakeRadius = settings.agentRadius;

    std::vector<NavBox> boxes;
    boxes.reserve(m.geometry.size());
    for (NavGeometry* g : m.geometry) boxes.push_back({g->boxToWorld(), g->kind == NavGeometryKind::Walkable});
    m.mesh = NavMeshBaker::bake(boxes, settings);
    static uint64_t bakes = 0;
    m.meshGeneration = ++bakes;
    if (!m.mesh) return false;
    m.query.reset(dtAllocNavMeshQuery());
    if (!m.query || dtStatusFailed(m.query->init(m.mesh.get(), kQueryNodes))) {
        log::error("Navigation: could not create the mesh query");
        m.query.reset();
        m.mesh.reset();
        return false;
    }
    return true;
}

bool NavigationWorld::geometryChangedSinceBake() const {
    Impl& m = *impl_;
    if (!m.bakedOnce) return !m.geometry.empty();
    if (m.checkedVersion != m.geometryVersion) {
        m.checkedVersion = m.geometryVersion;
        m.changedAtCheck = m.liveGeometryIds() != m.bakedGeometry;
    }
    return m.changedAtCheck;
}

bool NavigationWorld::hasMesh() const { return impl_->mesh != nullptr; }

int NavigationWorld::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

bool NavigationWorld::samplePosition(const Vec3& point, float maxDistance, Vec3& nearest) const {
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    Vec3 p;
    if (!impl_->project(point, ext, ref, p) || glm::length(p - point) > maxDistance) return false;
    nearest = p;
    return true;
}

bool NavigationWorld::findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    const Impl& m = *impl_;
    corners.clear();
    dtPolyRef startRef, endRef;
    Vec3 start, end;
    if (!m.project(from, kPlaceExtents, startRef, start) || !m.project(to, kFarExtents, endRef, end)) return false;
    dtPolyRef path[kMaxPathPolys];
    int npath = 0;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(m.query->findPath(startRef, endRef, s, e, &m.filter, path, &npath, kMaxPathPolys)) || !npath)
        return false;
    if (path[npath - 1] != endRef) m.query->closestPointOnPoly(path[npath - 1], e, e, nullptr);
    float pts[kMaxCorners * 3];
    int n = 0;
    m.query->findStraightPath(s, e, path, npath, pts, nullptr, nullptr, &n, kMaxCorners);
    for (int i = 0; i < n; ++i) corners.push_back(toVec(&pts[i * 3]));
    return n > 0;
}

void NavigationWorld::onSceneLoaded() { bake(); }

void NavigationWorld::onLateUpdate(float dt) {
    Impl& m = *impl_;
    if (m.agents.empty()) return;
    if (!m.mesh && !m.bakedOnce && !m.geometry.empty()) bake();
    if (!m.mesh) return;
    m.ensureCrowd();
    if (!m.crowd) return;
    for (NavAgent* a : m.agents) m.beforeStep(*a);
    // Nothing moves without game time: the crowd also pushes overlapping agents apart when updated.
    if (dt <= 0) return;
    // A long frame (a hitch) is split so that steering and avoidance stay stable.
    const int steps = std::clamp(int(std::ceil(dt / kMaxStep)), 1, kMaxSteps);
    const float step = dt / float(steps);
    for (int i = 0; i < steps; ++i) {
        m.crowd->update(step, nullptr);
        for (NavAgent* a : m.agents) m.afterStep(*a, step);
    }
}

void NavigationWorld::addGeometry(NavGeometry& geometry) {
    if (std::find(impl_->geometry.begin(), impl_->geometry.end(), &geometry) == impl_->geometry.end()) {
        impl_->geometry.push_back(&geometry);
        ++impl_->geometryVersion;
    }
}

void NavigationWorld::removeGeometry(NavGeometry& geometry) {
    if (std::erase(impl_->geometry, &geometry) > 0) ++impl_->geometryVersion;
}

void NavigationWorld::addAgent(NavAgent& agent) {
    auto& s = Impl::state(agent);
    if (s.registered) return;
    s.registered = true;
    s.slot = -1;
    s.moving = false;
    s.placed = false;
    if (s.hasDestination) s.destinationDirty = true;
    impl_->agents.push_back(&agent);
}

void NavigationWorld::removeAgent(NavAgent& agent) {
    auto& s = Impl::state(agent);
    if (!s.registered) return;
    impl_->detach(agent);
    s.registered = false;
    std::erase(impl_->agents, &agent);
}

Vec3 NavigationWorld::agentVelocity(const NavAgent& agent) const {
    const auto& s = Impl::state(agent);
    if (s.slot < 0 || !impl_->crowd) return Vec3(0);
    return toVec(impl_->crowd->getAgent(s.slot)->vel);
}

float NavigationWorld::agentRemainingDistance(const NavAgent& agent) const {
    const auto& s = Impl::state(agent);
    if (s.slot < 0 || !impl_->crowd || !s.moving) return 0;
    return impl_->corridorLength(*impl_->crowd->getAgent(s.slot));
}

bool NavigationWorld::agentHasPath(const NavAgent& agent) const {
    const auto& s = Impl::state(agent);
    if (!s.hasDestination || s.arrived || s.slot < 0 || !impl_->crowd) return false;
    if (s.destinationDirty) return true;  // resolved at the next step
    if (!s.targetValid) return false;
    if (!s.moving) return true;  // stopped, or requested at the next step
    return impl_->crowd->getAgent(s.slot)->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavigationWorld::warpAgent(NavAgent& agent, const Vec3& position) {
    Impl& m = *impl_;
    auto& s = Impl::state(agent);
    if (!s.registered || !m.mesh) return false;
    m.ensureCrowd();
    if (!m.crowd) return false;
    dtPolyRef ref;
    Vec3 p;
    if (!m.project(position, kPlaceExtents, ref, p)) return false;
    m.detach(agent);
    if (!m.place(agent, p)) return false;
    s.arrived = false;
    if (s.hasDestination) s.destinationDirty = true;
    return true;
}

}  // namespace eng
