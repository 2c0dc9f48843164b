#pragma once
// Base of everything a handle can name: scene objects and their components.
#include "engine/core/Handle.h"

namespace eng {

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity, never the original's.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    // True from the moment destruction was asked for; the object still exists until the frame ends.
    bool isPendingDestroy() const { return pendingDestroy_; }

private:
    friend class Engine;
    ObjectId id_;
    bool pendingDestroy_ = false;
};

template <class T>
Ref<T>::Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}

}  // namespace eng
