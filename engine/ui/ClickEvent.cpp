/*
 * Keeps a button's two listener lists and runs them on a press. A press drops run-time listeners
 * whose owner is gone, copies both lists and calls the copies, each inside a guard that logs what
 * it throws. Owners and targets are tested again right before their call, since an earlier
 * listener may have destroyed them.
 */
#include "engine/ui/ClickEvent.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Once destruction was asked for, an owner never comes back: treat it as gone at once.
bool gone(const Ref<Object>& r) {
    Object* o = r.get();
    return !o || o->isPendingDestroy();
}

template <class F>
void runGuarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::error(std::string("A click listener failed: ") + e.what());
    } catch (...) {
        log::error("A click listener failed");
    }
}
}  // namespace

ClickEvent::ClickEvent(const ClickEvent& other) : persistent_(other.persistent_) {}

ClickEvent& ClickEvent::operator=(const ClickEvent& other) {
    if (this != &other) {
        persistent_ = other.persistent_;
        // nextId_ is left alone, so an id handed out before the assignment cannot match a listener
        // added after it.
        runtime_.clear();
    }
    return *this;
}

void ClickEvent::addPersistentListener(std::function<void()> call) {
    persistent_.push_back({Ref<Object>(), nullptr, std::move(call)});
}

void ClickEvent::addPersistentEntry(Ref<Object> target, std::function<void(Object&)> call) {
    persistent_.push_back({target, std::move(call), nullptr});
}

ClickEvent::ListenerId ClickEvent::addListener(std::function<void()> call, Ref<Object> owner) {
    pruneDestroyedOwners();
    const ListenerId id = nextId_++;
    runtime_.push_back({id, owner, std::move(call)});
    return id;
}

bool ClickEvent::removeListener(ListenerId id) {
    return std::erase_if(runtime_, [id](const Runtime& r) { return r.id == id; }) > 0;
}

void ClickEvent::removeAllListeners() { runtime_.clear(); }

void ClickEvent::pruneDestroyedOwners() {
    // The id test tells a listener that never had an owner from one whose owner is gone.
    std::erase_if(runtime_, [](const Runtime& r) { return r.owner.id() && gone(r.owner); });
}

void ClickEvent::invoke() {
    pruneDestroyedOwners();
    // The snapshot: listeners may add, remove or destroy while the press runs.
    const std::vector<Persistent> persistent = persistent_;
    // Copying a std::function copies its captures too, so state that a mutable listener changes in
    // itself does not last to the next press.
    const std::vector<Runtime> runtime = runtime_;
    for (const Persistent& p : persistent) {
        // The target id decides which function an entry uses: call without a target, withTarget
        // with one.
        if (!p.target.id()) {
            if (p.call) runGuarded(p.call);
            continue;
        }
        if (gone(p.target)) continue;
        Object& target = *p.target.get();
        runGuarded([&] { p.withTarget(target); });
    }
    for (const Runtime& r : runtime) {
        if (r.owner.id() && gone(r.owner)) continue;
        if (r.call) runGuarded(r.call);
    }
}

}  // namespace eng
