#pragma once
// The place of every engine service in the frame hooks (the frame is described in Engine.h): within
// each hook, lower runs first. Each service returns its entry from serviceOrder(); Engine::reset()
// destroys the services in the reverse order.
namespace eng::service_order {

inline constexpr int Input = -1000;       // 1: samples input before anything reads it
inline constexpr int Packages = 10;       // 1: package answers that fell due
inline constexpr int EventSystem = 20;    // 4: UI dispatch, before the pointer events on colliders
inline constexpr int Animation = 30;      // 5: tweens and sequences, before the agents
inline constexpr int Navigation = 40;     // 5: agents; the bake after a scene load
inline constexpr int Audio = 50;          // 6: delivers what the frame asked to play
inline constexpr int Autosave = 60;       // 6: saves what the frame changed, once it settled
inline constexpr int Physics = 100;       // 1, 2, 4: moved objects, fixed steps, trigger delivery
inline constexpr int PointerEvents = 110; // 4: pointer over colliders, after physics
// No frame hooks: listed for their place at teardown.
inline constexpr int Application = 200;
inline constexpr int AndroidStub = 210;
inline constexpr int LiveSets = 220;  // the live components of one type (one service per type)

}  // namespace eng::service_order
