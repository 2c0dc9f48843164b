/*
 * Maps each class to its named calls, in a table built on first use so that static registrations
 * in other files work in any order.
 */
#include "engine/core/Invoke.h"

#include <map>
#include <unordered_map>

namespace eng::detail {
namespace {
using Table = std::unordered_map<std::type_index, std::map<std::string, std::function<void(Behaviour&)>>>;
Table& table() {
    static Table t;
    return t;
}
}  // namespace

void registerInvokableMethod(std::type_index type, std::string name, std::function<void(Behaviour&)> call) {
    table()[type][std::move(name)] = std::move(call);
}

// Matches the exact class, not its bases. The pointer survives later registrations, since both
// maps keep their elements in place.
const std::function<void(Behaviour&)>* findInvokableMethod(std::type_index type, const std::string& name) {
    auto t = table().find(type);
    if (t == table().end()) return nullptr;
    auto m = t->second.find(name);
    return m == t->second.end() ? nullptr : &m->second;
}
}  // namespace eng::detail
