#pragma once
// A component: a piece of an object's state or behaviour, with an enabled flag.
//
// Engine components (colliders, cameras, tweens, ...) derive from ComponentOf<Self> so that copying an
// object copies them with their field values. A component is "live" while it is enabled and its object
// is active in the hierarchy; onLive/onNotLive let engine services follow that.
#include <memory>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy (and not being destroyed).
    bool isActiveAndEnabled() const { return live_; }

    // A field-by-field copy for instantiate; handles into the copied tree are redirected to the copy.
    virtual std::unique_ptr<Component> clone() const = 0;

protected:
    // Called when the component becomes live / stops being live.
    virtual void onLive() {}
    virtual void onNotLive() {}
    // Called once after the component was attached to its object (object and id are set).
    virtual void onAttached() {}
    // Called once just before the component is freed (end of frame after destroy, or engine reset).
    virtual void onFreed() {}
    // Called when the object's layer changed (colliders re-register their filters).
    virtual void onLayerChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    void refreshLive();
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
};

// CRTP helper that supplies clone() through the derived class's copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Holds a value that must not be copied with its component (native handles, caches): a copy starts
// value-initialised.
template <class T>
struct NoCopy {
    T value{};
    NoCopy() = default;
    NoCopy(const NoCopy&) : value{} {}
    NoCopy& operator=(const NoCopy&) { return *this; }
};

}  // namespace eng
