#include "engine/core/GameObject.h"

#include "engine/core/EngineInternals.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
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

bool GameObject::isPersistent() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

}  // namespace eng
