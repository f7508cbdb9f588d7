#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Gameplays::Lotrix {

// The eases the parking mode slides and scales with.
enum class MotionEase { OutBack, InBack };

// The slides of the cars and the shrink of a won level: a local position or a local scale
// moves to its target along a Back ease, then the completion runs. One motion per transform
// and kind: a new slide replaces the running one, and Kill stops it where it is. Motions end
// with their object.
class CarMotion : public Engine::Component {
  public:
    // Slides `transform`'s local position to `to` over `duration` seconds of game time.
    static void SlideLocal(Engine::Transform* transform, Engine::Vector3 to, float duration,
                           MotionEase ease, float overshoot, std::function<void()> onComplete = {});
    // Scales `transform` to `to` on every axis.
    static void ScaleTo(Engine::Transform* transform, float to, float duration, MotionEase ease,
                        float overshoot, std::function<void()> onComplete = {});
    // Stops every motion of the transform without running its completion.
    static void Kill(Engine::Transform* transform);
    static bool IsMoving(const Engine::Transform* transform);

    // The eased progress of a linear progress t in [0, 1].
    static float Evaluate(MotionEase ease, float t, float overshoot);

    std::string TypeName() const override { return "CarMotion"; }

  protected:
    void Update() override;

  private:
    struct Track {
        bool running = false;
        Engine::Vector3 from;
        Engine::Vector3 to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        MotionEase ease = MotionEase::OutBack;
        float overshoot = 0.0f;
        std::function<void()> onComplete;
    };
    static CarMotion* For(Engine::Transform* transform);
    static void Begin(Track& track, Engine::Vector3 from, Engine::Vector3 to, float duration,
                      MotionEase ease, float overshoot, std::function<void()> onComplete);
    // Advances one track; true when it finished this frame.
    static bool Advance(Track& track, float delta, Engine::Vector3& value);

    Track slide_;
    Track scale_;
};

}  // namespace Gameplays::Lotrix
