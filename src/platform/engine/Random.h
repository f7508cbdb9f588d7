#pragma once

#include <cstdint>

namespace Engine {

// The engine's random source. Seeded from the system at start; tests seed it with InitState
// to get the same numbers every run. Safe from any thread.
class Random {
  public:
    static void InitState(uint32_t seed);
    // An int in [min, max): max itself never comes out; min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
};

}  // namespace Engine
