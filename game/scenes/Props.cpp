/*
 * Makes the plain objects of a 3D scene. block starts from shape and adds collision and navigation
 * according to its solidity, while point makes only a placed and turned transform. Each returns
 * the new object, so the caller can tag it or add components.
 */
#include "game/scenes/Props.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/BoxCollider.h"

namespace game::props {

eng::GameObject& shape(std::string name, eng::Transform* parent, eng::ShapeKind kind, eng::Vec3 center,
                       eng::Vec3 size, eng::Color color) {
    eng::GameObject& o = eng::createObject(std::move(name), parent);
    o.transform().setLocalPosition(center);
    o.addComponent<eng::Shape>(kind, size, color);
    return o;
}

eng::GameObject& block(std::string name, eng::Transform* parent, eng::Vec3 center, eng::Vec3 size, eng::Color color,
                       Solidity solidity) {
    eng::GameObject& o = shape(std::move(name), parent, eng::ShapeKind::Box, center, size, color);
    // Ground passes this test but neither of the next two, so it gets a collider and no navigation
    // geometry; None keeps just the drawn box.
    if (solidity != Solidity::None) o.addComponent<eng::BoxCollider>(size);
    if (solidity == Solidity::Walkable) o.addComponent<eng::NavGeometry>(eng::NavGeometryKind::Walkable, size);
    if (solidity == Solidity::Solid) o.addComponent<eng::NavGeometry>(eng::NavGeometryKind::Obstacle, size);
    return o;
}

eng::GameObject& point(std::string name, eng::Transform* parent, eng::Vec3 position, eng::Vec3 euler) {
    eng::GameObject& o = eng::createObject(std::move(name), parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

}  // namespace game::props
