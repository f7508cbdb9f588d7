#pragma once

#include <cstdint>

namespace Engine {

// The current runtime's clocks, as game code reads them. All zero when no runtime runs.
class Time {
  public:
    // Scaled seconds of this frame (the unscaled delta capped by maximumDeltaTime, times
    // timeScale).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the runtime started.
    static float time();
    static float unscaledTime();
    // Real seconds since the runtime started (the test clock unless the system clock is used).
    static float realtimeSinceStartup();
    // Frames begun so far: 1 during the first Step.
    static int frameCount();
    static float timeScale();
    // Clamped at 0: a negative scale would run routines backwards in time.
    static void SetTimeScale(float value);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
};

}  // namespace Engine
