/*
 * Forwards each read to the engine's current values and keeps no copy here; setTimeScale() alone
 * writes, through EngineInternals.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/EngineInternals.h"

namespace eng {
float Time::deltaTime() { return Engine::get().clock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::get().clock().unscaledDeltaTime; }
double Time::time() { return Engine::get().clock().time; }
double Time::realtimeSinceStartup() { return Engine::get().clock().realtime; }
float Time::timeScale() { return Engine::get().clock().timeScale; }
// A negative scale becomes 0, so -0.5 pauses game time instead of running it backwards.
void Time::setTimeScale(float scale) { detail::EngineInternals::clock().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return Engine::get().fixedDeltaTime(); }
uint64_t Time::frameCount() { return Engine::get().clock().frameCount; }
}  // namespace eng
