/*
 * Stores a local pose per transform and composes the world pose lazily. Setters write local values
 * and call changed(), which takes a new version and drops the cached poses from here down; the
 * next read rebuilds them through the parents. World setters first convert into the parent's
 * space, so they read its world pose. Reparenting goes through unlinkChild() and linkChild(),
 * which keep parent_ and children_ in agreement.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EngineInternals.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// One counter for all transforms: a fresh version exceeds every earlier one, so the larger of the
// parent's and the local version grows after a move at either level.
uint64_t nextPoseVersion = 0;
}

Transform::Transform(const Transform& other)
    : ComponentOf<Transform>(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      localVersion_(++nextPoseVersion) {}

void Transform::changed() {
    localVersion_ = ++nextPoseVersion;
    invalidateWorld();
}

void Transform::invalidateWorld() {
    // Reading a child fills the caches above it too, so with both flags down here nothing below
    // can be valid and the walk can stop.
    if (!worldValid_ && !matrixValid_) return;
    const bool wasRead = worldValid_;
    worldValid_ = false;
    matrixValid_ = false;
    if (wasRead)
        for (PoseListener* l = poseListeners_; l; l = l->nextListener_) l->poseChanged();
    for (Transform* child : children_) child->invalidateWorld();
}

void Transform::addPoseListener(PoseListener& listener) {
    // The link sits inside the listener, so it can be in one list at a time; adding it twice would
    // break the chain.
    listener.nextListener_ = poseListeners_;
    poseListeners_ = &listener;
}

void Transform::removePoseListener(PoseListener& listener) {
    for (PoseListener** l = &poseListeners_; *l; l = &(*l)->nextListener_)
        if (*l == &listener) {
            *l = listener.nextListener_;
            listener.nextListener_ = nullptr;
            return;
        }
}

void Transform::updateWorld() const {
    // The same arithmetic as composing level by level from the root, so cached and fresh agree exactly.
    World& w = world_;
    if (!parent_) {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.scale = localScale_;
        w.version = localVersion_;
    } else {
        const World& p = parent_->world();
        // With the parent at x 1, scale 2 and no rotation, local x 3 lands at 1 + 2 * 3 = 7.
        w.position = p.position + p.rotation * (p.scale * localPosition_);
        w.rotation = glm::normalize(p.rotation * localRotation_);
        w.scale = p.scale * localScale_;
        w.version = std::max(p.version, localVersion_);
    }
    worldValid_ = true;
}

void Transform::setPosition(const Vec3& world) {
    if (!parent_) {
        localPosition_ = world;
        changed();
        return;
    }
    const Vec3 s = parent_->lossyScale();
    const Vec3 local = glm::inverse(parent_->rotation()) * (world - parent_->position());
    // Undoes updateWorld(): under a parent at x 1 with scale 2, world x 7 gives (7 - 1) / 2 = 3.
    // Where the parent's scale is 0 every local value lands on the same point, so 0 is stored
    // instead of dividing.
    localPosition_ = Vec3(s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0);
    changed();
}

void Transform::setRotation(const Quat& world) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    changed();
}

Mat4 Transform::localToWorld() const {
    if (matrixValid_) return world_.matrix;
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
             glm::scale(Mat4(1.0f), localScale_);
    if (parent_) m = parent_->localToWorld() * m;
    world_.matrix = m;
    matrixValid_ = true;
    return m;
}

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before unlinking, while the pose still comes through the old parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    if (parent_) parent_->unlinkChild(this);
    if (parent) parent->linkChild(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // World scale 3 under a parent scale of 2 gives 1.5; a parent scale of 0 leaves the world
        // value as the local one.
        localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
        changed();
    }
    detail::EngineInternals::onParentChanged(gameObject());
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[size_t(index)] : nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the erase: of three children, index 5 becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, int(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::detachChildren() {
    // Iterates over a copy, since setParent() erases from children_.
    for (Transform* child : std::vector<Transform*>(children_)) child->setParent(nullptr, true);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::linkChild(Transform* child, int index) {
    child->parent_ = this;
    // The new version outranks the whole new parent chain, so poseVersion() grows even under a
    // parent that moved long ago.
    child->changed();
    if (index < 0 || index >= int(children_.size())) children_.push_back(child);
    else children_.insert(children_.begin() + index, child);
}

void Transform::unlinkChild(Transform* child) {
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->changed();
}

}  // namespace eng
