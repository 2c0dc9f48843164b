/*
 * Owns the objects, services and clock, and drives them one frame at a time through tick().
 * Objects refer to each other by ids, an index into slots_ plus a generation, so an id of a freed
 * object resolves to null. Creating or copying an object first builds and links it, then
 * setHierarchyActive() runs the creation and enable steps. Destroying only marks and queues; the
 * memory goes in flushDestroyed(), late in the frame. Callbacks may change the very lists being
 * walked, which is why many loops run over copies or moved-out lists.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_set>

#include "engine/core/EngineInternals.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SceneState.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace detail {
Object* resolve(ObjectId id) { return id ? EngineInternals::resolve(id) : nullptr; }
ObjectId remapForCopy(ObjectId id) { return id ? EngineInternals::remapForCopy(id) : id; }
}  // namespace detail

Engine& Engine::get() {
    static Engine instance;
    return instance;
}

Engine::Engine() : scheduler_(std::make_unique<detail::Scheduler>()), scenes_(std::make_unique<detail::SceneState>()) {
    slots_.resize(1);  // slot 0 names nothing
}

Engine::~Engine() = default;

// ---------------------------------------------------------------- slots

ObjectId Engine::reserveSlot() {
    // Takes the slot freed last, or grows the table when none is free. The id carries the slot's
    // present generation, which tells it apart from ids of earlier uses.
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[index].reserved = true;
    return {index, slots_[index].generation};
}

void Engine::bindSlot(ObjectId id, Object* object) {
    slots_[id.index].object = object;
    object->id_ = id;
}

void Engine::freeSlot(ObjectId id) {
    if (!id || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // A stale id is ignored, so freeing the same id twice does not put the slot on the free list
    // twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    s.reserved = false;
    // Cuts off the ids still held elsewhere. With slot 5 at generation 2, freeing makes it 3: {5,
    // 2} now resolves to null, and the next user of the slot gets {5, 3}.
    ++s.generation;
    freeSlots_.push_back(id.index);
}

Object* Engine::resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

ObjectId Engine::remapForCopy(ObjectId id) const {
    // A map is set only while instantiate() clones a tree. Ids inside that tree turn into those of
    // the copy; ids pointing outside it stay as they are.
    if (!copyMap_) return id;
    auto it = copyMap_->find(id.key());
    return it == copyMap_->end() ? id : it->second;
}

// ---------------------------------------------------------------- services

void Engine::addService(std::type_index type, std::unique_ptr<Service> service) {
    Service* raw = service.get();
    services_.emplace(type, std::move(service));
    serviceOrder_.push_back(raw);
    // The sort is stable, so services with equal order run in the order they were added.
    std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                     [](Service* a, Service* b) { return a->serviceOrder() < b->serviceOrder(); });
}

// ---------------------------------------------------------------- reset

void Engine::reset() {
    scheduler_->clear();
    // The flags are set directly, without refreshLive(), so a reset calls neither onNotLive() nor
    // onDisable().
    for (auto& o : objects_) {
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) c->pendingDestroy_ = true;
    }
    // Every onFreed() runs before the first slot is freed, and while the services still exist,
    // because components report to them there, as AudioSource does.
    for (auto& o : objects_)
        for (auto& c : o->components_) c->onFreed();
    for (auto& o : objects_) {
        for (auto& c : o->components_) freeSlot(c->id());
        freeSlot(o->id());
    }
    objects_.clear();
    pendingDestroyObjects_.clear();
    pendingDestroyComponents_.clear();
    startQueue_.clear();
    live_.clear();
    builtObjects_.clear();
    buildingDepth_ = 0;
    liveDirty_ = false;
    copyMap_ = nullptr;
    // Services are destroyed one by one in reverse of their running order. Clearing the map
    // directly would destroy them in an order that ignores serviceOrder().
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        for (auto& [type, s] : services_)
            if (s.get() == *it) {
                s.reset();
                break;
            }
    }
    services_.clear();
    serviceOrder_.clear();
    clock_ = Clock{};
    frameDelta_ = 1.0f / 60.0f;
    fixedDelta_ = 0.02f;
    scenes_->resetActive();
    detail::clearMainThreadQueue();
    Random::setSeed(12345);
}

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& g = *owned;
    bindSlot(reserveSlot(), &g);
    g.sceneOrder_ = nextSceneOrder_++;
    g.scene_ = scenes_->handle;
    // The transform becomes the first component of the object; copyTree() relies on that position
    // to find it in a copy.
    auto transform = std::make_unique<Transform>();
    g.transform_ = transform.get();
    transform->gameObject_ = &g;
    bindSlot(reserveSlot(), transform.get());
    g.components_.push_back(std::move(transform));
    objects_.push_back(std::move(owned));
    if (parent) parent->linkChild(g.transform_);
    // During a scene build, activation waits for endSceneBuild(), so creation steps can find the
    // whole scene in place.
    if (isBuildingScene()) builtObjects_.push_back(&g);
    else setHierarchyActive(g, parent ? parent->gameObject().activeInHierarchy() : true);
    return g;
}

void Engine::attachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    bindSlot(reserveSlot(), &c);
    object.components_.push_back(std::move(component));
    object.componentsChanged();
    c.onAttached();
    // On an inactive object the creation step is left to setHierarchyActive(), when the object
    // first becomes active.
    if (!object.activeInHierarchy_) return;
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->created_) {
        // Set before the call, so that switching the object off and on inside onCreate does not
        // run it again.
        b->created_ = true;
        b->onCreate();
    }
    c.refreshLive();
}

// Gives each object and component of the tree its new id before anything is cloned. A handle in
// the first child to something in the last one can then be redirected although that copy does not
// exist yet. Parts awaiting destruction get no id and are not copied.
void Engine::reserveTree(const GameObject& original, std::unordered_map<uint64_t, ObjectId>& map) {
    map[original.id().key()] = reserveSlot();
    for (auto& c : original.components_)
        if (!c->isPendingDestroy()) map[c->id().key()] = reserveSlot();
    for (Transform* child : original.transform_->children())
        if (!child->gameObject().isPendingDestroy()) reserveTree(child->gameObject(), map);
}

GameObject& Engine::copyTree(const GameObject& original, Transform* parent,
                             std::unordered_map<uint64_t, ObjectId>& map) {
    auto owned = std::make_unique<GameObject>(original.name_);
    GameObject& g = *owned;
    bindSlot(map.at(original.id().key()), &g);
    g.tag_ = original.tag_;
    g.layer_ = original.layer_;
    g.activeSelf_ = original.activeSelf_;
    g.sceneOrder_ = nextSceneOrder_++;
    g.scene_ = scenes_->handle;
    for (auto& c : original.components_) {
        if (c->isPendingDestroy()) continue;
        // The copy constructors run here, while copyMap_ is set, which lets handles translate
        // their ids. The copy is bound to its reserved id afterwards.
        std::unique_ptr<Component> copy = c->clone();
        copy->gameObject_ = &g;
        bindSlot(map.at(c->id().key()), copy.get());
        // The first component copied is the transform, so the cast holds as long as it stays at
        // the front of the list.
        if (!g.transform_) g.transform_ = static_cast<Transform*>(copy.get());
        g.components_.push_back(std::move(copy));
    }
    objects_.push_back(std::move(owned));
    if (parent) parent->linkChild(g.transform_);
    for (Transform* child : original.transform_->children())
        if (!child->gameObject().isPendingDestroy()) copyTree(child->gameObject(), g.transform_, map);
    return g;
}

namespace {
void forEachInTree(GameObject& root, const std::function<void(GameObject&)>& f) {
    f(root);
    // Walks a copy of the child list, since the callback may add or remove children.
    for (Transform* child : std::vector<Transform*>(root.transform().children())) forEachInTree(child->gameObject(), f);
}
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, Transform* parent) {
    std::unordered_map<uint64_t, ObjectId> map;
    reserveTree(original, map);
    copyMap_ = &map;
    GameObject& copy = copyTree(original, parent, map);
    // The map is a local of this call, so the pointer must be cleared before any callback runs. An
    // onCreate that instantiates something else then sets up its own map.
    copyMap_ = nullptr;
    forEachInTree(copy, [](GameObject& o) {
        for (auto& c : o.components_) c->onAttached();
    });
    if (isBuildingScene()) builtObjects_.push_back(&copy);
    else setHierarchyActive(copy, parent ? parent->gameObject().activeInHierarchy() : true);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
    std::unordered_map<uint64_t, ObjectId> map;
    reserveTree(original, map);
    copyMap_ = &map;
    GameObject& copy = copyTree(original, parent, map);
    copyMap_ = nullptr;
    // Placed before onAttached and the creation steps, so both already see the requested position
    // and rotation.
    copy.transform_->setPosition(position);
    copy.transform_->setRotation(rotation);
    forEachInTree(copy, [](GameObject& o) {
        for (auto& c : o.components_) c->onAttached();
    });
    if (isBuildingScene()) builtObjects_.push_back(&copy);
    else setHierarchyActive(copy, parent ? parent->gameObject().activeInHierarchy() : true);
    return copy;
}

void Engine::setHierarchyActive(GameObject& object, bool parentActive) {
    // An object counts as active only if its parent is and its own switch is on. When the result
    // does not change, the walk stops here and the children are not visited, as nothing changes
    // for them either.
    const bool now = parentActive && object.activeSelf_ && !object.pendingDestroy_;
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    // The loops go by index because a callback may add a component, which can move the list's
    // storage.
    if (now) {
        // Creation and enable steps, component by component; a behaviour may switch its own object off
        // or destroy it in its creation step, which ends the walk.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            if (!object.activeInHierarchy_) return;
            Component* c = object.components_[i].get();
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->created_ && !b->isPendingDestroy()) {
                b->created_ = true;
                b->onCreate();
                if (!object.activeInHierarchy_) return;
            }
            c->refreshLive();
        }
    } else {
        for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->refreshLive();
    }
    for (Transform* child : std::vector<Transform*>(object.transform_->children())) {
        // A callback in a child may have switched this object again. The nested call has then
        // handled the children, so going on would apply the outdated state.
        if (object.activeInHierarchy_ != now) return;
        setHierarchyActive(child->gameObject(), now);
    }
}

void Engine::onActiveChanged(GameObject& object) {
    // An object still inactive during a scene build waits for endSceneBuild(); one that is already
    // active is updated at once.
    if (isBuildingScene() && !object.activeInHierarchy_) return;
    Transform* parent = object.transform_->parent();
    setHierarchyActive(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void Engine::onParentChanged(GameObject& object) { onActiveChanged(object); }

void Engine::markDestroyed(GameObject& object) {
    object.pendingDestroy_ = true;
    for (auto& c : object.components_) {
        c->pendingDestroy_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            scheduler_->cancelRoutines(b);
            scheduler_->cancelCalls(b);
        }
    }
    // Runs after all flags are set, so Behaviour::onNotLive() sees the destruction and skips
    // onDisable(). The components go not live because of pendingDestroy_, while activeInHierarchy_
    // is still true.
    for (auto& c : object.components_) c->refreshLive();
    object.activeInHierarchy_ = false;
    for (Transform* child : object.transform_->children())
        if (!child->gameObject().pendingDestroy_) markDestroyed(child->gameObject());
}

void Engine::destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    markDestroyed(object);
    // Only the top object is queued. Its children are marked with it, and flushDestroyed()
    // collects them by walking the tree.
    pendingDestroyObjects_.push_back(&object);
    liveDirty_ = true;
}

void Engine::destroy(Component& component) {
    if (component.pendingDestroy_) return;
    // The engine reads transform_ without a null check, so the transform has to last as long as
    // its object.
    if (&component == component.gameObject_->transform_) {
        log::error("A transform cannot be removed from its object");
        return;
    }
    component.pendingDestroy_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        scheduler_->cancelRoutines(b);
        scheduler_->cancelCalls(b);
    }
    component.refreshLive();
    pendingDestroyComponents_.push_back(&component);
    liveDirty_ = true;
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    if (object.transform_->parent()) {
        log::warning("Only a root object can survive scene loads: " + object.name_);
        return;
    }
    object.persistent_ = true;
}

void Engine::flushDestroyed() {
    if (pendingDestroyObjects_.empty() && pendingDestroyComponents_.empty()) return;
    // live_ and startQueue_ hold plain pointers, so both must drop destroyed behaviours before the
    // memory goes.
    rebuildLiveList();
    std::erase_if(startQueue_, [](Behaviour* b) { return b->isPendingDestroy(); });

    // Components removed from objects that live on.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (Component* c : components) {
        GameObject& owner = *c->gameObject_;
        if (owner.pendingDestroy_) continue;  // freed with its object below
        c->onFreed();
        freeSlot(c->id());
        // Erasing the owning pointer frees the component, so its onFreed() and the release of its
        // id have to come first.
        std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        owner.componentsChanged();
    }

    auto roots = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    // A set, because trees can overlap: destroying a child and then its parent queues both, and
    // the parent's walk meets the child again.
    std::unordered_set<GameObject*> doomed;
    for (GameObject* root : roots) {
        if (doomed.count(root)) continue;
        forEachInTree(*root, [&](GameObject& o) { doomed.insert(&o); });
    }
    for (GameObject* root : roots) {
        Transform* parent = root->transform_->parent();
        // Only a surviving parent needs its child list corrected; a doomed one disappears along
        // with the link.
        if (parent && !doomed.count(&parent->gameObject())) parent->unlinkChild(root->transform_);
    }
    // All onFreed() calls finish before the first id is released, so doomed objects can still
    // reach each other through handles. The set has no defined order, so onFreed() must not depend
    // on one.
    for (GameObject* o : doomed)
        for (auto& c : o->components_) c->onFreed();
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) freeSlot(c->id());
        freeSlot(o->id());
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return doomed.count(p.get()) > 0; });
}

void Engine::destroySceneObjects() {
    unloadingScene_ = true;
    // Destroying the roots takes their children along. An object below a persistent root survives,
    // since it has a parent and is passed over here.
    for (auto& o : objects_)
        if (!o->transform_->parent() && !o->persistent_ && !o->pendingDestroy_) destroy(*o);
    unloadingScene_ = false;
    // Frees at once instead of waiting for the end of the frame.
    flushDestroyed();
}

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    // Goes by creation order and includes inactive objects; only those marked for destruction are
    // left out.
    for (auto& o : objects_)
        if (!o->pendingDestroy_) out.push_back(o.get());
    return out;
}

void Engine::sendApplicationFocus(bool hasFocus) {
    rebuildLiveList();
    // Uses a copy of the list and checks again, since an earlier callback may have disabled a
    // later behaviour.
    for (Behaviour* b : std::vector<Behaviour*>(live_))
        if (b->isActiveAndEnabled()) b->onApplicationFocus(hasFocus);
}

// ---------------------------------------------------------------- scene building

void Engine::beginSceneBuild() { ++buildingDepth_; }

void Engine::endSceneBuild() {
    // Builds can nest. With two begins, the first end lowers the depth to 1 and returns, and the
    // second activates everything. From then on, objects made inside onCreate activate
    // immediately.
    if (--buildingDepth_ > 0) return;
    auto built = std::move(builtObjects_);
    builtObjects_.clear();
    // Used to find the topmost built objects, as activating one also activates its children.
    std::unordered_set<GameObject*> set(built.begin(), built.end());
    for (GameObject* o : built) {
        if (o->pendingDestroy_) continue;
        Transform* parent = o->transform_->parent();
        if (parent && set.count(&parent->gameObject())) continue;  // activated with its parent
        setHierarchyActive(*o, parent ? parent->gameObject().activeInHierarchy_ : true);
    }
}

// ---------------------------------------------------------------- frame loop

void Engine::rebuildLiveList() {
    if (!liveDirty_) return;
    liveDirty_ = false;
    // Removal comes before sorting, which calls gameObject() on each remaining entry.
    std::erase_if(live_, [](Behaviour* b) { return !b->isActiveAndEnabled(); });
    auto index = [](Behaviour* b) {
        auto& cs = b->gameObject().components();
        for (size_t i = 0; i < cs.size(); ++i)
            if (cs[i].get() == b) return i;
        return cs.size();
    };
    // Sorts by execution order, then by the object's scene order, then by position among its
    // components, so two different behaviours never tie.
    std::sort(live_.begin(), live_.end(), [&](Behaviour* a, Behaviour* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        if (&a->gameObject() != &b->gameObject()) return a->gameObject().sceneOrder() < b->gameObject().sceneOrder();
        return index(a) < index(b);
    });
    // A behaviour switched off and on again between two rebuilds was added twice. Sorting puts
    // both entries side by side, and one is dropped here.
    live_.erase(std::unique(live_.begin(), live_.end()), live_.end());
}

void Engine::runStarts() {
    if (startQueue_.empty()) return;
    // Taking the queue out means a behaviour that becomes live during an onStart waits for the
    // next frame's start phase.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(queue.begin(), queue.end(), [](Behaviour* a, Behaviour* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->gameObject().sceneOrder() < b->gameObject().sceneOrder();
    });
    for (Behaviour* b : queue) {
        // Cleared even if the start is skipped. A behaviour disabled before its first start leaves
        // the queue here and is queued again when it next becomes live.
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->onStart();
    }
}

void Engine::runUpdates() {
    rebuildLiveList();
    // Behaviours that become live during this pass are not in the copy and wait a frame. Those
    // disabled or destroyed by an earlier update are caught by the check below.
    const std::vector<Behaviour*> snapshot = live_;
    for (Behaviour* b : snapshot)
        if (b->started_ && b->isActiveAndEnabled()) b->onUpdate();
}

void Engine::tick() { tick(frameDelta_); }

void Engine::tick(float realDelta) {
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDelta;
    // Only game time is scaled: with a time scale of 0.5, a real frame of 0.02 s adds 0.01 to time
    // and 0.02 to realtime.
    clock_.deltaTime = realDelta * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.realtime += realDelta;

    detail::drainMainThreadQueue();
    // Copied in each phase because a callback may add a service, which changes and re-sorts
    // serviceOrder_.
    for (Service* s : std::vector<Service*>(serviceOrder_)) s->onFrameBegin();

    if (clock_.timeScale > 0) {
        clock_.fixedAccumulator += clock_.deltaTime;
        int steps = 0;
        constexpr int kMaxSteps = 50;
        // Runs as many whole fixed steps as the saved-up time covers. With steps of 0.02 s and
        // frames of 1/60 s, starting from 0, the first frame runs none; the second reaches about
        // 0.0333, runs one and keeps 0.0133. The slack keeps rounding from delaying a step that is
        // due.
        while (clock_.fixedAccumulator + 1e-7 >= fixedDelta_ && steps < kMaxSteps) {
            for (Service* s : std::vector<Service*>(serviceOrder_)) s->onFixedStep(fixedDelta_);
            clock_.fixedAccumulator -= fixedDelta_;
            ++steps;
        }
        // Drops the backlog after a long stall. A frame of 3 s at 0.02 s per step would need 150
        // steps; 50 run and the other 2 s are discarded, so later frames do not have to catch up.
        if (steps == kMaxSteps) clock_.fixedAccumulator = 0;
    }

    runStarts();
    for (Service* s : std::vector<Service*>(serviceOrder_)) s->onPreUpdate();
    runUpdates();
    for (Service* s : std::vector<Service*>(serviceOrder_)) s->onLateUpdate(clock_.deltaTime);
    scheduler_->runDue();
    // Comes before the services' end of frame, so what onFreed() reports, such as a released audio
    // source, is delivered in the same frame.
    flushDestroyed();
    for (Service* s : std::vector<Service*>(serviceOrder_)) s->onEndOfFrame();
    scenes_->processPending();
}

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) tick();
}

void Engine::runSeconds(float realSeconds) {
    // The slack keeps rounding from adding a frame: one second at the default 1/60 s per frame
    // takes 60 ticks.
    const double end = clock_.realtime + realSeconds - 1e-6;
    while (clock_.realtime < end) tick();
}

// ---------------------------------------------------------------- lookup and layers

GameObject* findObject(std::string_view name) {
    // With several matches, the active object created first is returned.
    for (GameObject* o : Engine::get().allObjects())
        if (o->activeInHierarchy() && o->name() == name) return o;
    return nullptr;
}

GameObject* findWithTag(std::string_view tag) {
    for (GameObject* o : Engine::get().allObjects())
        if (o->activeInHierarchy() && o->compareTag(tag)) return o;
    return nullptr;
}

std::vector<GameObject*> findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::get().allObjects())
        if (o->activeInHierarchy() && o->compareTag(tag)) out.push_back(o);
    return out;
}

namespace {
std::array<std::string, 32>& layerNames() {
    // Filled once, on first use, and not touched by Engine::reset(), so names set later outlast a
    // reset.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int layerFromName(std::string_view name) {
    auto& names = layerNames();
    // Unnamed layers are skipped, so an empty name gives -1 instead of the first free layer.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string layerName(int layer) { return layer >= 0 && layer < 32 ? layerNames()[layer] : std::string(); }

void setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) layerNames()[layer] = std::move(name);
}

}  // namespace eng

namespace eng {
// Queues the behaviour for updates and, if it has not started yet, for its start. The execution
// order is looked up by its actual class each time it becomes live. startQueued_ keeps it from
// entering the start queue twice when it is toggled before the start phase, whereas duplicates in
// live_ are left for rebuildLiveList() to remove.
void Engine::behaviourBecameLive(Behaviour& b) {
    b.order_ = ExecutionOrder::get(typeid(b));
    live_.push_back(&b);
    liveDirty_ = true;
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
}
}  // namespace eng
