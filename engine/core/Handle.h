#pragma once
// Weak handles to scene objects and components.
//
// A handle names an object by slot index and generation. It reads as empty once the object it named
// has been destroyed (at the end of the frame in which destruction was asked for), also across scene
// loads, so singletons and cross-object references can be tested with `if (ref)`.
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

class Object;

struct ObjectId {
    uint32_t index = 0;  // 0 never names an object
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const ObjectId&) const = default;
    uint64_t key() const { return (uint64_t(index) << 32) | generation; }
};

namespace detail {
// Resolves a handle to its object, or nullptr when it names nothing or a freed object.
Object* resolve(ObjectId id);
// While an object tree is being copied, handles into the original tree are redirected to the copy.
ObjectId remapForCopy(ObjectId id);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : id_(detail::remapForCopy(other.id_)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(detail::remapForCopy(other.id())) {}
    Ref& operator=(const Ref& other) = default;

    // The object, or nullptr once it is gone.
    T* get() const { return static_cast<T*>(detail::resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    ObjectId id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.id().key()); }
};
