#pragma once
// The engine: owns every scene object, the services and the frame loop.
//
// A frame (tick):
//  0. work posted to the main thread runs, in post order;
//  1. services sample input;
//  2. fixed physics steps for the game time that passed (none while the time scale is 0);
//  3. first-frame steps of behaviours that became live, in execution order;
//  4. UI dispatch, then every-frame steps in execution order (also while paused);
//  5. game-time systems (tweens, agents), then due routines and delayed calls;
//  6. end of frame: destruction takes effect, then a pending scene load switches scenes.
// Within steps 1, 2, 4, 5 and 6 the services run in the order of engine/core/ServiceOrder.h.
// The host renders after the tick. Tests drive the same loop with a fixed delta.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace eng {

namespace detail {
class Scheduler;
struct SceneState;
struct EngineInternals;
}  // namespace detail

class Engine {
public:
    static Engine& get();

    // Destroys every object and service and resets clocks, time scale, scenes' active state and
    // queues. Registered scenes and the execution-order table are kept.
    void reset();

    // Runs one frame of `realDelta` seconds; tick() uses the frame delta (1/60 s unless set).
    void tick(float realDelta);
    void tick();
    void runFrames(int frames);
    // Runs frames of the frame delta until at least `realSeconds` have passed.
    void runSeconds(float realSeconds);
    void setFrameDelta(float seconds) { frameDelta_ = seconds; }
    float frameDelta() const { return frameDelta_; }
    void setFixedDeltaTime(float seconds) { fixedDelta_ = seconds; }

    template <class S>
    S& service() {
        auto it = services_.find(typeid(S));
        if (it != services_.end()) return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        addService(typeid(S), std::move(owned));
        return ref;
    }
    template <class S>
    S* findService() const {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    const std::vector<Service*>& services() const { return serviceOrder_; }

    // Objects
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    void destroy(GameObject& object);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);
    // Every object alive (not pending destruction), in scene order.
    std::vector<GameObject*> allObjects() const;
    size_t objectCount() const { return objects_.size(); }

    // Application focus, delivered to every live behaviour.
    void sendApplicationFocus(bool hasFocus);

    struct Clock {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double realtime = 0;
        float timeScale = 1;
        uint64_t frameCount = 0;
        double fixedAccumulator = 0;
    };
    // Read-only: the frame loop advances it; Time::setTimeScale sets the scale.
    const Clock& clock() const { return clock_; }
    float fixedDeltaTime() const { return fixedDelta_; }
    // True while a scene load destroys the old scene's objects (services skip their farewells then).
    bool isUnloadingScene() const { return unloadingScene_; }

private:
    // Internal: used by GameObject, Behaviour, Transform, scenes and time, through
    // detail::EngineInternals (engine/core/EngineInternals.h), which nothing outside engine/core includes.
    friend struct detail::EngineInternals;
    void onActiveChanged(GameObject& object);
    void onParentChanged(GameObject& object);
    void attachComponent(GameObject& object, std::unique_ptr<Component> component);
    void markLiveDirty() { liveDirty_ = true; }
    void behaviourBecameLive(Behaviour& behaviour);
    Object* resolve(ObjectId id) const;
    ObjectId remapForCopy(ObjectId id) const;
    bool isBuildingScene() const { return buildingDepth_ > 0; }
    void beginSceneBuild();
    void endSceneBuild();
    void destroySceneObjects();

    Engine();
    ~Engine();
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool reserved = false;
    };
    ObjectId reserveSlot();
    void bindSlot(ObjectId id, Object* object);
    void freeSlot(ObjectId id);
    void addService(std::type_index type, std::unique_ptr<Service> service);

    void setHierarchyActive(GameObject& object, bool parentActive);
    void refreshComponents(GameObject& object);
    void markDestroyed(GameObject& object);
    void flushDestroyed();
    void freeObject(GameObject* object);
    void runStarts();
    void runUpdates();
    void rebuildLiveList();
    GameObject& copyTree(const GameObject& original, Transform* parent,
                         std::unordered_map<uint64_t, ObjectId>& map);
    void reserveTree(const GameObject& original, std::unordered_map<uint64_t, ObjectId>& map);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingDestroyObjects_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> live_;
    bool liveDirty_ = false;
    uint64_t nextSceneOrder_ = 1;
    int buildingDepth_ = 0;
    bool unloadingScene_ = false;
    std::vector<GameObject*> builtObjects_;

    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::unique_ptr<detail::SceneState> scenes_;
    const std::unordered_map<uint64_t, ObjectId>* copyMap_ = nullptr;
    Clock clock_;
    float frameDelta_ = 1.0f / 60.0f;
    float fixedDelta_ = 0.02f;
};

inline Engine& engine() { return Engine::get(); }

// Conveniences for game code.
inline GameObject& createObject(std::string name, Transform* parent = nullptr) {
    return Engine::get().createObject(std::move(name), parent);
}
inline GameObject& instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Engine::get().instantiate(original, parent);
}
inline GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent = nullptr) {
    return Engine::get().instantiate(original, position, rotation, parent);
}
inline void destroy(GameObject& object) { Engine::get().destroy(object); }
inline void destroy(Component& component) { Engine::get().destroy(component); }
inline void dontDestroyOnLoad(GameObject& object) { Engine::get().dontDestroyOnLoad(object); }

// Lookup over active objects only.
GameObject* findObject(std::string_view name);
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
template <class T>
T* findObjectOfType() {
    for (GameObject* o : Engine::get().allObjects())
        if (o->activeInHierarchy())
            if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

// Layers 0..31 with names; "Default" is 0 and "Ignore Raycast" is 2.
int layerFromName(std::string_view name);
std::string layerName(int layer);
void setLayerName(int layer, std::string name);
constexpr int kIgnoreRaycastLayer = 2;

}  // namespace eng
