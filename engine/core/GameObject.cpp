/*
 * Stores an object's own state and hands activation and component attachment to the engine, which
 * runs the resulting behaviour steps.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineInternals.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // A layer outside 0..31 is ignored and the old one stays. Components are told after the store,
    // so they read the new layer.
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_) c->onLayerChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    detail::EngineInternals::onActiveChanged(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    detail::EngineInternals::attachComponent(*this, std::move(component));
}

const std::vector<Behaviour*>& GameObject::behaviours() const {
    // Rebuilt only after componentsChanged(), which spares a dynamic_cast per component on other
    // calls.
    if (!behavioursValid_) {
        behaviours_.clear();
        for (auto& c : components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.push_back(b);
        behavioursValid_ = true;
    }
    return behaviours_;
}

bool GameObject::isPersistent() const {
    // Only the root's flag counts; a child's own persistent_ is not consulted.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

}  // namespace eng
