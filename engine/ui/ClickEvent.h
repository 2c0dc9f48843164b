#pragma once
// ClickEvent: the listener list of a button (Button::onClick).
//
// Two kinds of listener:
//  - scene-bound ("persistent") listeners, added by the scene builder: they are part of the scene,
//    are copied with the button by instantiate (a target inside the copied tree is redirected to the
//    copy), and removeAllListeners() leaves them alone;
//  - run-time listeners, added by game code with addListener(); they are not copied.
//
// One press (invoke) runs the scene-bound listeners in the order bound, then the run-time ones in the
// order added. It runs a snapshot taken at the start of the press: listeners added during the press
// first run at the next press, and listeners removed during it still run in this one.
//
// Owners and targets: a run-time listener may name an owner (a behaviour, a component or a scene
// object). From the moment the owner is destroyed the listener is skipped, also later within a press
// that is under way, and it is dropped from the list at the next add or press. A scene-bound listener
// with a target is skipped while its target is destroyed. A listener without an owner always runs.
//
// A listener that throws is logged as an error; the press goes on with the next listener.
//
//   button.onClick.addListener([this] { OpenSetting(); }, this);
//   button.onClick.addListener([] { SoundManager::instance->soundclick(); });
//   button.onClick.addPersistentListener(equip, &Equip::LeaveCounter);      // scene builder
//   button.onClick.addPersistentListener(panel, [](GameObject& p) { p.setActive(false); });
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace eng {

class ClickEvent {
public:
    using ListenerId = uint64_t;

    ClickEvent() = default;
    // Copies the scene-bound listeners only.
    ClickEvent(const ClickEvent& other);
    ClickEvent& operator=(const ClickEvent& other);

    // ---- scene-bound listeners
    void addPersistentListener(std::function<void()> call);
    // Calls `call` with the target (a member function pointer or a callable taking T&), skipped while
    // the target is destroyed.
    template <class T, class F>
        requires std::derived_from<T, Object> && std::invocable<F&, T&>
    void addPersistentListener(T* target, F call) {
        addPersistentEntry(Ref<Object>(static_cast<Object*>(target)),
                           [call = std::move(call)](Object& o) mutable { std::invoke(call, static_cast<T&>(o)); });
    }
    template <class T, class F>
        requires std::derived_from<T, Object> && std::invocable<F&, T&>
    void addPersistentListener(T& target, F call) {
        addPersistentListener(&target, std::move(call));
    }
    int persistentListenerCount() const { return int(persistent_.size()); }

    // ---- run-time listeners
    // Adds a listener; `owner` (optional) ends it when destroyed. Returns an id for removeListener.
    ListenerId addListener(std::function<void()> call, Ref<Object> owner = {});
    // Removes one run-time listener; false when the id names none.
    bool removeListener(ListenerId id);
    // Removes every run-time listener; the scene-bound ones stay.
    void removeAllListeners();
    // Run-time listeners held (destroyed owners are dropped at the next add or press).
    int runtimeListenerCount() const { return int(runtime_.size()); }

    // Runs a snapshot of the list (see above). No checks of the button's state: EventSystem::press
    // does those.
    void invoke();

private:
    struct Persistent {
        Ref<Object> target;  // empty id: no target
        std::function<void(Object&)> withTarget;
        std::function<void()> call;
    };
    struct Runtime {
        ListenerId id = 0;
        Ref<Object> owner;  // empty id: no owner
        std::function<void()> call;
    };
    void addPersistentEntry(Ref<Object> target, std::function<void(Object&)> call);
    void pruneDestroyedOwners();

    std::vector<Persistent> persistent_;
    std::vector<Runtime> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace eng
