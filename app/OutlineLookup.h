#pragma once
// Which live outline, if any, covers an object: an outline highlights its own object and the whole
// subtree under it, and the one nearest the object wins. Gathered once a frame from the few live
// outlines, so a shape costs a short walk up its parents and nothing when no outline is on.
#include <utility>
#include <vector>

#include "engine/anim/Outline.h"
#include "engine/core/Transform.h"

namespace host {

class OutlineLookup {
public:
    void gather();
    const eng::Outline* covering(const eng::Transform& transform) const;

private:
    std::vector<std::pair<const eng::Transform*, const eng::Outline*>> owners_;
};

}  // namespace host
