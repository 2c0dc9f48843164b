/*
 * Copies start with a default id and no pending destruction.
 */
#include "engine/core/Object.h"

namespace eng {
Object::Object() = default;
Object::Object(const Object&) {}
Object::~Object() = default;
}  // namespace eng
