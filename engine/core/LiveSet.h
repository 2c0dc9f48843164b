#pragma once
// The live components of one type, kept up to date as they go live and stop being live (enabled,
// activated, disabled, deactivated, destroyed), so that a caller wanting all of them (the host
// drawing shapes and labels, the current camera) walks those alone instead of every object.
//
// A component joins by deriving from Listed<Self> (through ComponentOf):
//   class Shape : public ComponentOf<Shape, Listed<Shape>> { ... };
//   for (Shape* s : liveComponents<Shape>()) ...
// Order: the order they went live, except that one leaving moves the last into its place.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Service.h"

namespace eng {

template <class Self, class Base>
class Listed;

template <class T>
class LiveSet : public Service {
public:
    int serviceOrder() const override { return service_order::LiveSets; }
    const std::vector<T*>& items() const { return items_; }

private:
    template <class, class>
    friend class Listed;
    void add(T& c) {
        if (c.liveSlot_.value) return;
        items_.push_back(&c);
        c.liveSlot_.value = items_.size();
    }
    void remove(T& c) {
        const size_t slot = c.liveSlot_.value;
        if (!slot) return;
        T* last = items_.back();
        items_[slot - 1] = last;
        last->liveSlot_.value = slot;
        items_.pop_back();
        c.liveSlot_.value = 0;
    }
    std::vector<T*> items_;
};

// Every live component of type T (exactly T: kept by the type that derives from Listed<T>).
template <class T>
const std::vector<T*>& liveComponents() {
    return Engine::get().service<LiveSet<T>>().items();
}

template <class Self, class Base = Component>
class Listed : public Base {
public:
    using Base::Base;

protected:
    void onLive() override {
        Base::onLive();
        Engine::get().service<LiveSet<Self>>().add(self());
    }
    void onNotLive() override {
        leave();
        Base::onNotLive();
    }
    void onFreed() override {
        leave();
        Base::onFreed();
    }

private:
    friend class LiveSet<Self>;
    Self& self() { return static_cast<Self&>(*this); }
    void leave() {
        if (auto* set = Engine::get().findService<LiveSet<Self>>()) set->remove(self());
    }
    NoCopy<size_t> liveSlot_;  // index + 1 in the set, 0 while not in it
};

}  // namespace eng
