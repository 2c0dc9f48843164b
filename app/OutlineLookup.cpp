/*
 * Rebuilds a list of one outline per object in gather(), then answers covering() by searching it
 * from a transform upwards, so gather() has to run first.
 */
#include "app/OutlineLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"

namespace host {
namespace {

// Of two outlines on one object, the later in the object's component list is drawn.
bool laterOnObject(const eng::Outline& a, const eng::Outline& b) {
    for (const auto& c : a.gameObject().components()) {
        if (c.get() == &a) return false;
        if (c.get() == &b) return true;
    }
    return false;
}

}  // namespace

void OutlineLookup::gather() {
    // The list holds plain pointers it does not own, so it must be gathered anew after an outline
    // or its object is destroyed.
    owners_.clear();
    for (const eng::Outline* outline : eng::liveComponents<eng::Outline>()) {
        const eng::Transform* owner = &outline->transform();
        bool merged = false;
        // Keeping one entry per owner lets covering() return its first match.
        for (auto& [t, o] : owners_)
            if (t == owner) {
                if (laterOnObject(*outline, *o)) o = outline;
                merged = true;
            }
        if (!merged) owners_.emplace_back(owner, outline);
    }
}

const eng::Outline* OutlineLookup::covering(const eng::Transform& transform) const {
    if (owners_.empty()) return nullptr;
    for (const eng::Transform* t = &transform; t; t = t->parent())
        for (const auto& [owner, outline] : owners_)
            if (owner == t) return outline;
    return nullptr;
}

}  // namespace host
