#pragma once
// The engine clock. Game code reads time only from here.
//  - deltaTime: this frame's game time (real delta times the time scale; 0 while paused);
//  - unscaledDeltaTime: this frame's real time;
//  - time: game seconds since start; realtimeSinceStartup: real seconds since start;
//  - timeScale: process-wide, survives scene loads.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static uint64_t frameCount();
};

}  // namespace eng
