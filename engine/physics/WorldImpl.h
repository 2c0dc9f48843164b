#pragma once
// Internal to engine/physics: the physics world's Bullet objects and its records of colliders and
// bodies. Game code never includes this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

class CharacterController;
class Rigidbody;

namespace detail {

struct WorldImpl;

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

// Flags kept in each Bullet object's user index 2; its user index is its layer, and a body's user
// index 3 the layers of its parts: the filters read them without going to the records.
enum ObjectFlags : int {
    kFlagDynamic = 1,
    kFlagKinematic = 2,  // kinematic body or character controller
    kFlagStatic = 4,
    kFlagTrigger = 8,
    kFlagNoCollide = 16,  // a body without colliders
    kFlagBody = 32,       // user pointer is a BodyRecord (else a ColliderRecord)
    kFlagCharacter = 64,
    kFlagRides = 128,  // a standalone object carried by a body (a trigger volume below one)
};

inline uint32_t partLayersOf(const btCollisionObject& body) { return uint32_t(body.getUserIndex3()); }

// World pose of a transform and its lossy scale, in one walk up the hierarchy.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};

enum class RecordKind { Orphan, Static, Part, Trigger, Character };

struct BodyRecord;

// A record hears of its transform's moves and of its component's setters: a sync visits only the
// records marked touched since the last one. What the trigger pass and the write-back read comes first.
struct ColliderRecord final : Transform::PoseListener {
    void poseChanged() override;

    std::unique_ptr<btCollisionObject> object;  // standalone kinds: Static, Trigger, Character
    BodyRecord* body = nullptr;  // Part: the body whose shape it is in; Trigger: the body it rides
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    uint64_t seq = 0;                // registration order; the trigger events' order
    int layer = 0;
    RecordKind kind = RecordKind::Orphan;
    CharacterController* character = nullptr;
    uint64_t poseVersion = 0;  // its transform's pose version at the last sync
    size_t index = 0;          // in WorldImpl::colliders
    // Trigger passes done when its Bullet object last changed, and the pass that last tested it.
    uint64_t changedPass = 0, testedPass = 0;
    WorldImpl* world = nullptr;
    bool pending = false;       // waiting for its place (static, body part, trigger) to be worked out
    bool touched = false;       // moved or changed since its last sync
    bool listed = false;        // in WorldImpl::touchedColliders (maybe no longer touched)
    bool layerChanged = false;  // its object's layer changed since it was read
    bool isTrigger = false;
    bool inWorld = false;

    Pose pose;  // world pose of the collider's object at the last sync
    ColliderGeometry geometry;
    Vec3 shapeScale{1, 1, 1};
    std::unique_ptr<btCollisionShape> shape;
    // The transforms from the collider's own up to its body's (inclusive), or to the root.
    std::vector<Transform*> chain;
    btTransform local;  // Part: child transform within its body's compound

    // A moving body or a character controller takes part: pairs with it fire.
    bool moving() const { return body != nullptr || character != nullptr; }
};

struct BodyRecord final : Transform::PoseListener {
    void poseChanged() override;

    std::unique_ptr<btRigidBody> body;
    Rigidbody* rb = nullptr;
    Transform* transform = nullptr;  // the body's
    std::vector<ColliderRecord*> parts;
    uint64_t awakeStep = 0;    // the last step after which Bullet had it awake
    uint64_t changedPass = 0;  // trigger passes done when the engine last changed it in Bullet
    bool kinematic = false;  // as last applied to Bullet, like the settings below
    bool inWorld = false;
    bool restWritten = false;  // asleep at the last write-back, which copied its velocities
    bool touched = false;      // moved or changed since its last sync
    bool listed = false;       // in WorldImpl::touchedBodies (maybe no longer touched)
    bool forced = false;       // in WorldImpl::forcedBodies
    bool awakeListed = false;  // in WorldImpl::awakeBodies
    bool dirty = true;  // compound or mass properties to rebuild (set through WorldImpl::markDirty)

    // The pose last written to (dynamic) or read from (kinematic) its object.
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    uint64_t poseVersion = 0;  // its transform's pose version when that pose was taken

    WorldImpl* world = nullptr;
    uint64_t seq = 0;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;

    // Settings as last applied to Bullet.
    float mass = 1;
    bool gravity = true;
    bool freezeRotation = false;
    float drag = 0, angularDrag = 0;
    int layer = 0;
    bool layerChanged = false;  // its object's layer changed since it was read
    uint32_t partLayers = 0;    // layers of its parts
    btSphereShape placeholder{0.05f};  // the shape while it has no parts
};

// Accepts broadphase pairs that need collision response: at least one dynamic body, no trigger, no
// shapeless body, layers that collide.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct SweepResult {
    bool hit = false;
    float fraction = 1;
    Vec3 normal{0, 0, 0};  // facing the sweep's start
    Vec3 point{0, 0, 0};   // where it struck
};

struct TriggerPair {
    uint64_t a = 0, b = 0;  // seq of the trigger and of the other collider (a < b for two triggers)
    ColliderRecord* ra = nullptr;
    ColliderRecord* rb = nullptr;
    bool operator<(const TriggerPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameKey(const TriggerPair& o) const { return a == o.a && b == o.b; }
};

enum class TriggerEvent { Enter, Stay, Exit };

// The trigger pass's lists, kept from step to step so a step allocates nothing once they have grown.
struct TriggerPass {
    struct Event {
        TriggerEvent kind;
        TriggerPair pair;
        Collider* a;
        Collider* b;
    };
    std::vector<TriggerPair> now;
    std::vector<ColliderRecord*> found;
    std::array<std::vector<Event>, 3> events;  // exits, enters, stays
    uint64_t count = 0;  // passes whose contact tests are done
};

// Bullet's world, which hands over the dynamic bodies awake after each step instead of walking them
// for motion states (there are none).
struct StepWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void synchronizeMotionStates() override;
    std::vector<btRigidBody*> awake;
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    StepWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    Vec3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<ColliderRecord*> pendingRecords;
    // Added since the last full sync: their fields (trigger flag, size) are often set right after
    // addComponent, so queries re-check them until then.
    std::vector<ColliderRecord*> freshRecords;
    std::vector<ColliderRecord*> triggers;  // trigger records in seq order
    std::vector<ColliderRecord*> touchedColliders;
    std::vector<BodyRecord*> touchedBodies;
    std::vector<BodyRecord*> forcedBodies;  // with forces or impulses pending
    std::vector<BodyRecord*> awakeBodies;   // dynamic bodies awake after the last step
    std::vector<ColliderRecord*> scratch;
    uint64_t stepCount = 0;
    bool triggersDirty = true;
    bool bodiesDirty = true;  // some body's dirty flag is set
    bool posesStale = true;
    uint64_t nextSeq = 1;
    uint64_t matrixVersion = 0;
    std::vector<TriggerPair> pairs;  // overlapping now, sorted
    TriggerPass pass;

    // Registration.
    ColliderRecord& add(Collider& c);
    void remove(ColliderRecord& r, bool notify);
    BodyRecord& add(Rigidbody& rb);
    void remove(BodyRecord& b);
    ColliderRecord* record(const Collider& c) const;
    BodyRecord* record(const Rigidbody& rb) const;

    // Catching up with the scene.
    void touch(ColliderRecord& r);
    void touch(BodyRecord& b);
    void addForces(BodyRecord& b);
    void prepareQuery();  // structure always, poses once a frame
    void syncStructure();
    void syncPoses();
    void syncTriggerPoses();
    void syncColliders(std::vector<ColliderRecord*>& list);
    void markPending(ColliderRecord& r);
    void markSubtreePending(Transform& root);
    void resolve(ColliderRecord& r);
    void detach(ColliderRecord& r);
    void placeStandalone(ColliderRecord& r, int flags);
    void setActivation(ColliderRecord& r);
    void markDirty(BodyRecord& b);
    void rebuildBody(BodyRecord& b);
    void applyBodySettings(BodyRecord& b);
    void syncBody(BodyRecord& b);
    bool syncRecord(ColliderRecord& r);  // false: needs resolving again
    void updateStandaloneTransform(ColliderRecord& r);
    void refreshFilters();
    void wakeAround(const btCollisionObject& object);

    // Stepping.
    void step(float dt);
    void applyForces(float dt);
    void writeBack();
    void triggerPass();
    void deliver(TriggerEvent e, Collider& a, Collider& b);
    void deliverSide(TriggerEvent e, Collider& self, Collider& other);
    GameObject& bodyOwner(const Collider& c) const;
    bool pairAlive(const TriggerPair& p) const;

    // Queries.
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, RaycastHit* hit);
    // Sweeps a character's capsule from `from` to `to` (positions of its collision object) against
    // what blocks it: static colliders and kinematic bodies on layers it collides with.
    SweepResult sweep(ColliderRecord& character, const Vec3& from, const Vec3& to);
    // Whether a character finds walkable ground (normal y at least `minWalkableY`) within `depth`
    // straight below `point`.
    bool groundBelow(const ColliderRecord& character, const Vec3& point, float depth, float minWalkableY);
    // Pushes a character's capsule at `position` out of what blocks it; returns the corrected position.
    Vec3 depenetrate(ColliderRecord& character, Vec3 position);
    bool blocksCharacter(const ColliderRecord& character, const btCollisionObject& other) const;
    // A collider record from a Bullet object and a compound child index (-1: none).
    ColliderRecord* recordOf(const btCollisionObject* object, int childIndex) const;
};

// Poses that differ by less than the sync's tolerance.
bool samePose(const Vec3& p0, const Quat& q0, const Vec3& p1, const Quat& q1);
// The transform's cached world pose.
Pose worldPose(const Transform& t);
std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& g, const Vec3& scale);
// Half the total height of a character's capsule shape (caps included).
inline float capsuleHalfHeight(const btCollisionShape& capsule) {
    const auto& c = static_cast<const btCapsuleShape&>(capsule);
    return c.getHalfHeight() + c.getRadius();
}
// The collider's shape centre in world space for a collider object at `pose`.
btTransform shapeTransform(const ColliderGeometry& g, const Pose& pose, bool upright);

}  // namespace detail
}  // namespace eng
