#pragma once
// The per-class priority table for first-frame and every-frame steps: lower runs first, ties in scene
// order. Classes not in the table have priority 0.
#include <typeindex>

namespace eng {

class ExecutionOrder {
public:
    template <class T>
    static void set(int priority) { set(typeid(T), priority); }
    static void set(std::type_index type, int priority);
    static int get(std::type_index type);
    static void clear();
};

}  // namespace eng
