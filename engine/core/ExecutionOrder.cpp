/*
 * Keeps one process-wide map from class to priority, built on first use so that static
 * initialisers may fill it; looking up an absent class inserts nothing.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace eng {
namespace {
std::unordered_map<std::type_index, int>& table() {
    static std::unordered_map<std::type_index, int> t;
    return t;
}
}  // namespace

void ExecutionOrder::set(std::type_index type, int priority) { table()[type] = priority; }
int ExecutionOrder::get(std::type_index type) {
    auto it = table().find(type);
    return it == table().end() ? 0 : it->second;
}
void ExecutionOrder::clear() { table().clear(); }
}  // namespace eng
