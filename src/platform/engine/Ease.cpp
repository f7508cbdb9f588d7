/*
 * Computes eased progress from closed formulas and keeps no state between calls. EaseEvaluate
 * settles both ends first, then picks a formula by curve. The In forms of elastic and bounce are
 * their Out forms mirrored as 1 - f(1 - t), and every InOut curve except the sine one is folded
 * from its In form by InOutOf.
 */
#include "platform/engine/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, shifted so that they meet at height 1. Because n is d squared, the
// first arc reaches 7.5625 / 7.5625 = 1 at t = 1 / 2.75. The last has its low point 0.984375 at
// 2.625 / d and climbs by 0.125 * 0.125 = 0.015625, which lands on 1 at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic swing of amplitude `a` (at least 1) and period `p`, ending at 1.
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // The phase shift that makes the curve start at 0: at t = 0 the sine is -1 / a, so a * (-1 /
    // a) + 1 = 0. For a = 1 that is a quarter period. The first branch also keeps the argument of
    // asin from exceeding 1.
    const float s = a <= 1.0f ? p / 4.0f : p / (2.0f * kPi) * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

// The three shapes of a curve built from its In form.
template <class In>
float InOutOf(In in, float t) {
    // The first half plays the In curve at double speed and half height; the second is the same
    // shape turned about the midpoint. With a square and t = 0.75, in(0.5) is 0.25 and the result
    // is 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

// The exponent of the polynomial eases: Quad 2, Cubic 3, Quart 4, Quint 5.
float PowerOf(Ease ease) {
    switch (ease) {
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
            return 2.0f;
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic:
            return 3.0f;
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart:
            return 4.0f;
        // Stands for the three Quint eases, but would answer 5 for a non-polynomial curve too, so
        // call this for polynomial eases only.
        default:
            return 5.0f;
    }
}

}  // namespace

float EaseEvaluate(Ease ease, float t, float overshoot, float period) {
    // The ends are returned exactly because some formulas miss them: InExpo would give 2^-10,
    // about 0.001, at t = 0.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const auto power = [](float n) { return [n](float x) { return std::pow(x, n); }; };
    const float s = overshoot;
    // A swing smaller than 1 could not reach from 0 to 1, so lower values are raised; the Back
    // eases use the overshoot unchanged through s.
    const float amplitude = overshoot < 1.0f ? 1.0f : overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
        case Ease::InCubic:
        case Ease::InQuart:
        case Ease::InQuint:
            return std::pow(t, PowerOf(ease));
        case Ease::OutQuad:
        case Ease::OutCubic:
        case Ease::OutQuart:
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, PowerOf(ease));
        case Ease::InOutQuad:
        case Ease::InOutCubic:
        case Ease::InOutQuart:
        case Ease::InOutQuint:
            return InOutOf(power(PowerOf(ease)), t);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return InOutOf(
                [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); }, t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return InOutOf([](float x) { return 1.0f - std::sqrt(1.0f - x * x); }, t);
        case Ease::InElastic:
            return 1.0f - OutElastic(1.0f - t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: {
            const float p = period > 0.0f ? period : 0.45f;
            return InOutOf([&](float x) { return 1.0f - OutElastic(1.0f - x, amplitude, p); }, t);
        }
        case Ease::InBack:
            // Negative at first, which is the pull back: with s = 1.70158 and t = 0.5 it gives
            // 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // InOutOf halves the height and with it the swing, so the overshoot is enlarged first.
            // The default becomes about 2.595, which dips about 0.2 before halving and 0.1 after,
            // as deep as InBack.
            const float k = s * 1.525f;
            return InOutOf([k](float x) { return x * x * ((k + 1.0f) * x - k); }, t);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutOf([](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
    }
    return t;
}

}  // namespace Engine
