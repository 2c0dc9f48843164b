/*
 * Keeps named true/false parameters, looked up directly by string_view; setBool builds a
 * std::string only for a new name.
 */
#include "engine/anim/Animator.h"

namespace eng {

void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) bools_.emplace(std::string(name), value);
    else it->second = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

}  // namespace eng
