#include "platform/engine/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::Mathf {

namespace {

// A fixed shuffle of 0..255, doubled so that lattice look-ups never wrap by hand. Built from a
// small linear congruential generator so the table is the same everywhere.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) {
        p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    std::uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const auto j = static_cast<std::size_t>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t t = p[static_cast<std::size_t>(i)];
        p[static_cast<std::size_t>(i)] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (std::size_t i = 0; i < 512; ++i) {
        doubled[i] = p[i & 255u];
    }
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Quintic ease: its first and second derivatives vanish at 0 and 1, so the noise has no creases
// at the lattice lines.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// The dot product of the offset with one of eight gradient directions picked by the hash.
double Gradient(std::uint8_t hash, double x, double y) {
    switch (hash & 7u) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float xIn, float yIn) {
    const double x = xIn;
    const double y = yIn;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // The lattice repeats every 256 cells; the wrap keeps the look-ups in the table for any
    // input, negative or huge.
    const auto xi =
        static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fx, 256.0) + 256.0) & 255);
    const auto yi =
        static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fy, 256.0) + 256.0) & 255);
    const double dx = x - fx;
    const double dy = y - fy;
    const double u = Fade(dx);
    const double v = Fade(dy);

    const std::uint8_t aa = kPermutation[kPermutation[xi] + yi];
    const std::uint8_t ab = kPermutation[kPermutation[xi] + yi + 1];
    const std::uint8_t ba = kPermutation[kPermutation[xi + 1] + yi];
    const std::uint8_t bb = kPermutation[kPermutation[xi + 1] + yi + 1];

    const double bottom = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0, dy), u);
    const double top = Lerp(Gradient(ab, dx, dy - 1.0), Gradient(bb, dx - 1.0, dy - 1.0), u);
    // With these gradients the raw value stays within [-1, 1].
    const double value = Lerp(bottom, top, v);
    const double unit = 0.5 * (value + 1.0);
    return static_cast<float>(unit < 0.0 ? 0.0 : (unit > 1.0 ? 1.0 : unit));
}

}  // namespace Engine::Mathf
