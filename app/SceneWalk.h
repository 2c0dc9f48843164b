#pragma once
// Visits every object that is active in the hierarchy, parents before children, with its
// local-to-world matrix built on the way down (one matrix product per object instead of a walk up
// the parent chain for each). Inactive objects and their subtrees are skipped.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace host {

struct WalkState {
    eng::Mat4 world{1.0f};
    // Set by the visitor for the subtree (e.g. an enabled outline on an ancestor).
    bool highlighted = false;
    eng::Color highlightColor;
    float highlightWidth = 0;  // outline width in screen pixels
};

// The visitor may change `state.highlighted`; the change applies to the object's children.
using SceneVisitor = std::function<void(eng::GameObject& object, WalkState& state)>;

void walkActiveScene(const SceneVisitor& visit);

}  // namespace host
