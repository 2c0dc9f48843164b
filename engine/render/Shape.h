#pragma once
// What the renderer draws for an object: a simple shape with a colour, centred on the object (plus
// `offset`), `size` in the object's local units (so children are not stretched), then the object's
// transform. Box: size is the full extent. Cylinder and capsule: along local y, size.x is the diameter.
// Sphere: size.x is the diameter. Quad: a flat rectangle in the local x-y plane facing -z.
#include "engine/core/Component.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

enum class ShapeKind { Box, Cylinder, Sphere, Capsule, Quad };

class Shape : public ComponentOf<Shape, Listed<Shape>> {
public:
    Shape() = default;
    Shape(ShapeKind kind, Vec3 size, Color color) : kind(kind), size(size), color(color) {}
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1, 1, 1};
    Vec3 offset{0, 0, 0};
    Color color;
    // Unlit shapes (signs, screens) ignore the lighting.
    bool unlit = false;
};

}  // namespace eng
