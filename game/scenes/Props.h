#pragma once
// Building blocks for the 3D scene: coloured shapes, solid blocks that the player and customers cannot
// walk through, and empty points.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Shape.h"

namespace game::props {

enum class Solidity {
    None,      // drawn only
    Solid,     // a box collider that customers walk around: walls, furniture
    Walkable,  // a box collider that the navigation mesh walks on: floors and paths
    Ground,    // a box collider nobody plans a walk over: the open ground
};

// A box of `size` centred at `center` (local to `parent`, or world when there is none).
eng::GameObject& block(std::string name, eng::Transform* parent, eng::Vec3 center, eng::Vec3 size,
                       eng::Color color, Solidity solidity = Solidity::Solid);
// A shape of any kind, drawn only.
eng::GameObject& shape(std::string name, eng::Transform* parent, eng::ShapeKind kind, eng::Vec3 center,
                       eng::Vec3 size, eng::Color color);
// Set-piece cameras (the counter, the drawer, the cut-scene) keep the sides of what they frame on
// screens narrower than this by widening their vertical view (Camera::minAspect).
inline constexpr float kFramedAspect = 16.0f / 9.0f;

// An empty object at a point.
eng::GameObject& point(std::string name, eng::Transform* parent, eng::Vec3 position, eng::Vec3 euler = {0, 0, 0});

}  // namespace game::props
