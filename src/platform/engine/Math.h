/*
 * Provides plain float value types for 2D and 3D vectors, colours and rectangles, plus scalar
 * helpers in Mathf. Operations return new values and leave their operands alone, apart from the
 * compound assignments, which are built on the plain operators. The Lerp functions of the vector
 * and colour types accept a factor outside 0 to 1, whereas Mathf::Lerp clamps it.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Small value types the game's scenes and layouts are written in: points and sizes in world
// units, colours with alpha, and axis-aligned rectangles.
namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared, but the other side must then be
    // squared too: (3, 4) gives 25 here and 5 from magnitude.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero stays zero.
    Vector2 normalized() const {
        const float m = magnitude();
        // Lengths up to 1e-6 give the zero vector, which avoids dividing by zero or by a length
        // that is mostly rounding noise.
        return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    // The factor is not clamped, so 1.5 between x = 0 and x = 10 extrapolates to 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares components exactly, with no tolerance; a vector holding NaN is not even equal to
    // itself.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed wherever a Vector3 is expected, with z at 0. The way back is the
    // explicit xy(), which drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the game's

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Multiplies component by component, unlike operator*, which applies one factor to all three.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// A default colour is opaque white, not transparent black; use clear() for that.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // From 0-255 channels, as colours are written in the game's tables.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor keeps the fraction: 51 becomes 0.2, where integer division would give
        // 0. Channels are not clamped, so 510 becomes 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Alpha is blended like the other channels and the colours are not premultiplied by it. The
    // factor is not clamped.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: (x, y) is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Inclusive of the lower and left edges, exclusive of the upper and right ones.
    constexpr bool Contains(Vector2 p) const {
        // With half-open edges, a point on the border shared by two adjoining rectangles belongs
        // to just one of them, and a rectangle of zero width or height contains nothing.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to
        // 10 and 10 to 20 fail on 10 < 10.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Clamp(float v, float lo, float hi) {
    // Expects lo <= hi. NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float InverseLerp(float a, float b, float v) {
    // Equal ends return 0 rather than divide by zero. The ends may run downwards: a = 10, b = 0, v
    // = 7.5 gives -2.5 / -10 = 0.25.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline constexpr float Sign(float v) {
    // Zero counts as positive, so the result is never 0.
    return v >= 0.0f ? 1.0f : -1.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is within reach prevents overshoot and rounding drift:
    // from 3 towards 10 in steps of 4 gives 7, then exactly 10. maxDelta is expected to be
    // non-negative.
    return std::fabs(target - current) <= maxDelta ? target
                                                   : current + Sign(target - current) * maxDelta;
}
inline float Repeat(float t, float length) {
    // Rounding down makes negative input wrap upwards: t = -1 with length 3 gives -1 + 3 = 2,
    // where a plain remainder would stay at -1. The clamp catches results that rounding pushes
    // just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // One full cycle is there and back, hence twice the length. With length 3, t = 4 leaves r = 4
    // and returns 3 - 1 = 2, already on the way down.
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}
inline int RoundToInt(float v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}
inline int FloorToInt(float v) {
    // The floor comes before the cast because a cast alone truncates towards zero: -1.5 must give
    // -2, not -1.
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but never falls below 1e-6, so values near
    // zero can still match. Around 1000 it is about 0.001.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

}  // namespace Engine
