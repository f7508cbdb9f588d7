#pragma once

namespace Engine {

// The standard easing curves a tween can follow.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The overshoot the Back eases use unless a tween sets its own.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for a linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
// `overshoot` shapes the Back eases (how far past the ends they swing) and is the amplitude of
// the Elastic ones (at least 1); `period` is the Elastic period (0 picks 0.3, or 0.45 for InOut).
float EaseEvaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace Engine
