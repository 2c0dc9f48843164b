#pragma once
// Position, rotation and scale of an object, and its place in the object hierarchy.
// Every object has exactly one Transform, its first component.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform : public ComponentOf<Transform> {
public:
    Transform() = default;
    // A copy keeps the local pose; the copier links parent and children.
    Transform(const Transform& other);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; changed(); }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); changed(); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = eulerToQuat(degrees); changed(); }
    void setLocalScale(const Vec3& s) { localScale_ = s; changed(); }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    Vec3 lossyScale() const { return world().scale; }
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q) { setPosition(p); setRotation(q); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }
    // Local-to-world matrix (engine axes).
    Mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    // The new child is appended last. nullptr moves the object to the root.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    // nullptr when the index is out of range.
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves every child to the root, keeping world poses.
    void detachChildren();
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }

    // Grows whenever the world pose may have changed: this transform or one above it moved, or the
    // object was reparented. Keep the value read and compare it to skip work for what did not move.
    uint64_t poseVersion() const { return world().version; }

    // Told when the world pose may have changed, as poseVersion() grows: at the first change after
    // each read of the world pose, so a listener that reads the pose (or its version) when it acts on
    // the call hears of every later change. The call must not change transforms or listeners.
    class PoseListener {
    public:
        virtual void poseChanged() = 0;

    protected:
        ~PoseListener() = default;

    private:
        friend class Transform;
        PoseListener* nextListener_ = nullptr;
    };
    // A listener stays until removed; remove it before the transform goes (copies have none).
    void addPoseListener(PoseListener& listener);
    void removePoseListener(PoseListener& listener);

private:
    friend class Engine;
    void linkChild(Transform* child, int index = -1);
    void unlinkChild(Transform* child);

    // World pose, composed from the parent's on first use after a change above or here.
    struct World {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        Mat4 matrix{1.0f};
        uint64_t version = 0;
    };
    const World& world() const {
        if (!worldValid_) updateWorld();
        return world_;
    }
    void updateWorld() const;
    // A local change: a new version here and the cached poses of the subtree dropped.
    void changed();
    void invalidateWorld();

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t localVersion_ = 0;
    mutable World world_;
    PoseListener* poseListeners_ = nullptr;
    // A valid cache implies valid caches above: invalidation stops where it finds one already dropped.
    mutable bool worldValid_ = false;
    mutable bool matrixValid_ = false;
};

}  // namespace eng
