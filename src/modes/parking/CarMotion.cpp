/*
 * Starts a back-eased move or scale tween on a transform and attaches the completion only when one
 * was given. Nothing is kept here between calls: running tweens are found again by their
 * transform.
 */
#include "modes/parking/CarMotion.h"

#include <utility>

#include "platform/engine/Tween.h"

namespace Gameplays::Lotrix {

namespace {

Engine::Ease ToEase(MotionEase ease) {
    return ease == MotionEase::InBack ? Engine::Ease::InBack : Engine::Ease::OutBack;
}

}  // namespace

void CarMotion::SlideLocal(Engine::Transform* transform, Engine::Vector3 to, float duration,
                           MotionEase ease, float overshoot, std::function<void()> onComplete) {
    if (transform == nullptr) {
        // Without a transform no tween starts and onComplete is dropped uncalled, so a caller must
        // not count on it to carry on.
        return;
    }
    Engine::Tween tween = Engine::Tween::LocalMove(transform, to, duration);
    tween.SetEase(ToEase(ease), overshoot);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void CarMotion::ScaleTo(Engine::Transform* transform, float to, float duration, MotionEase ease,
                        float overshoot, std::function<void()> onComplete) {
    if (transform == nullptr) {
        return;
    }
    Engine::Tween tween = Engine::Tween::Scale(transform, to, duration);
    tween.SetEase(ToEase(ease), overshoot);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void CarMotion::Kill(Engine::Transform* transform) {
    if (transform != nullptr) {
        Engine::Tween::KillTweensOf(transform);
    }
}

bool CarMotion::IsMoving(const Engine::Transform* transform) {
    // A null transform counts as standing still.
    return transform != nullptr && Engine::Tween::IsTweening(transform);
}

}  // namespace Gameplays::Lotrix
