#include "modes/parking/CarMotion.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Gameplays::Lotrix {

using Engine::Vector3;

float CarMotion::Evaluate(MotionEase ease, float t, float overshoot) {
    t = Engine::Mathf::Clamp01(t);
    const float s = overshoot;
    if (ease == MotionEase::InBack) {
        return (s + 1.0f) * t * t * t - s * t * t;
    }
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}

CarMotion* CarMotion::For(Engine::Transform* transform) {
    auto* motion = transform->gameObject()->GetComponent<CarMotion>();
    return motion ? motion : transform->gameObject()->AddComponent<CarMotion>();
}

void CarMotion::Begin(Track& track, Vector3 from, Vector3 to, float duration, MotionEase ease,
                      float overshoot, std::function<void()> onComplete) {
    track.running = true;
    track.from = from;
    track.to = to;
    track.duration = duration;
    track.elapsed = 0.0f;
    track.ease = ease;
    track.overshoot = overshoot;
    track.onComplete = std::move(onComplete);
}

void CarMotion::SlideLocal(Engine::Transform* transform, Vector3 to, float duration,
                           MotionEase ease, float overshoot, std::function<void()> onComplete) {
    if (transform == nullptr) {
        return;
    }
    CarMotion* motion = For(transform);
    Begin(motion->slide_, transform->localPosition(), to, duration, ease, overshoot,
          std::move(onComplete));
}

void CarMotion::ScaleTo(Engine::Transform* transform, float to, float duration, MotionEase ease,
                        float overshoot, std::function<void()> onComplete) {
    if (transform == nullptr) {
        return;
    }
    CarMotion* motion = For(transform);
    Begin(motion->scale_, transform->localScale(), Vector3{to, to, to}, duration, ease, overshoot,
          std::move(onComplete));
}

void CarMotion::Kill(Engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    if (auto* motion = transform->gameObject()->GetComponent<CarMotion>()) {
        motion->slide_ = Track{};
        motion->scale_ = Track{};
    }
}

bool CarMotion::IsMoving(const Engine::Transform* transform) {
    if (transform == nullptr) {
        return false;
    }
    auto* motion = transform->gameObject()->GetComponent<CarMotion>();
    return motion && (motion->slide_.running || motion->scale_.running);
}

bool CarMotion::Advance(Track& track, float delta, Vector3& value) {
    if (!track.running) {
        return false;
    }
    track.elapsed += delta;
    const float t = track.duration > 0.0f ? track.elapsed / track.duration : 1.0f;
    const float eased = Evaluate(track.ease, t, track.overshoot);
    value = track.from + (track.to - track.from) * eased;
    if (t < 1.0f) {
        return false;
    }
    value = track.to;
    track.running = false;
    return true;
}

void CarMotion::Update() {
    const float delta = Engine::Time::deltaTime();
    Vector3 value;
    if (Advance(slide_, delta, value)) {
        transform()->SetLocalPosition(value);
        // The completion may start the next slide on this transform; take it out first.
        if (auto done = std::exchange(slide_.onComplete, {})) {
            done();
        }
    } else if (slide_.running) {
        transform()->SetLocalPosition(value);
    }
    if (Advance(scale_, delta, value)) {
        transform()->SetLocalScale(value);
        if (auto done = std::exchange(scale_.onComplete, {})) {
            done();
        }
    } else if (scale_.running) {
        transform()->SetLocalScale(value);
    }
}

}  // namespace Gameplays::Lotrix
