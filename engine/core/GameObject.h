#pragma once
// A scene object: name, tag, layer, active flag, a Transform and further components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Behaviour;
class Engine;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching on runs the creation and enable steps of its behaviours before returning; switching
    // off runs their disable steps and ends their routines.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }

    // Adds a component built from `args`. On a live object its creation and enable steps run now.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // The first component of type T (also a subclass), or nullptr. Components being destroyed are
    // skipped.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->isPendingDestroy())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isPendingDestroy())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first through this object and its children.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Its behaviours in component order, kept until its components change (those being destroyed
    // included: they are no longer active and enabled).
    const std::vector<Behaviour*>& behaviours() const;

    // Scene order: a number that grows with creation, used to break ties in the execution order.
    uint64_t sceneOrder() const { return sceneOrder_; }
    bool isPersistent() const;
    int sceneHandle() const { return scene_; }

private:
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    void componentsChanged() { behavioursValid_ = false; }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    int scene_ = 0;
    uint64_t sceneOrder_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Behaviour*> behaviours_;
    mutable bool behavioursValid_ = false;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace eng
