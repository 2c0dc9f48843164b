/*
 * Walks the scene depth first from the objects without a parent, multiplying each local matrix
 * onto the world matrix of its parent.
 */
#include "app/SceneWalk.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace host {
namespace {

// Scaling the rotation's columns gives translation * rotation * scale without two further matrix
// products.
eng::Mat4 localMatrix(const eng::Transform& t) {
    eng::Mat4 m = glm::mat4_cast(t.localRotation());
    const eng::Vec3 s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = eng::Vec4(t.localPosition(), 1.0f);
    return m;
}

// The state is a copy, so a visitor's change reaches the children but not the siblings.
void visitTree(eng::GameObject& object, WalkState state, const SceneVisitor& visit) {
    if (!object.activeSelf() || object.isPendingDestroy()) return;
    state.world = state.world * localMatrix(object.transform());
    visit(object, state);
    for (eng::Transform* child : object.transform().children()) visitTree(child->gameObject(), state, visit);
}

}  // namespace

void walkActiveScene(const SceneVisitor& visit) {
    for (eng::GameObject* o : eng::Engine::get().allObjects())
        if (!o->transform().parent()) visitTree(*o, WalkState{}, visit);
}

}  // namespace host
