/*
 * Draws every number from one generator that is built and system-seeded on first use, with one
 * mutex held around each draw or reseed.
 */
#include "platform/engine/Random.h"

#include <mutex>
#include <random>

namespace Engine {
namespace {
std::mutex generatorMutex;
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    std::lock_guard lock(generatorMutex);
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::lock_guard lock(generatorMutex);
    // The distribution includes both its ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    std::lock_guard lock(generatorMutex);
    const double unit =
        static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * unit);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Engine
