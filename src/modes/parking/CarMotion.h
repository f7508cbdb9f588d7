#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace Engine {
class Transform;
}

namespace Gameplays::Lotrix {

// The eases the parking mode slides and scales with.
enum class MotionEase { OutBack, InBack };

// The slides of the cars and the shrink of a won level, as tweens on the transform: a new
// slide first stops the running one (without its completion), and a tween ends with its
// object.
class CarMotion {
  public:
    // Slides `transform`'s local position to `to` over `duration` seconds of game time.
    static void SlideLocal(Engine::Transform* transform, Engine::Vector3 to, float duration,
                           MotionEase ease, float overshoot, std::function<void()> onComplete = {});
    // Scales `transform` to `to` on every axis.
    static void ScaleTo(Engine::Transform* transform, float to, float duration, MotionEase ease,
                        float overshoot, std::function<void()> onComplete = {});
    // Stops every tween on the transform where it is, without running its completion.
    static void Kill(Engine::Transform* transform);
    static bool IsMoving(const Engine::Transform* transform);
};

}  // namespace Gameplays::Lotrix
