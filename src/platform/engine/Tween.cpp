/*
 * Builds tweens and lets handles steer them. A factory gets a registered TweenCore from NewCore
 * and gives it two closures: capture, which records the start value, and apply, which writes the
 * value for an eased progress. The handle holds the core weakly, so every setting, control and
 * query locks it first and does nothing, or answers false or 0, once the core is gone. Calls on
 * all tweens go to the TweenManager instead.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"

namespace Engine {
namespace {

// The punch's offset at progress t: half-sine swings that shrink to nothing at the end; swings
// to the far side are scaled by the elasticity.
float PunchShape(float t, int swings, float elasticity) {
    // Eases that go past the ends give a t outside 0..1; there the offset is zero, so the punch
    // rests at its start value.
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    // Each swing is one half-sine. With 3 swings and elasticity 0.5, t = 0.5 gives sin(1.5 pi) =
    // -1, scaled to -0.5 and then by the remaining half to -0.25. A single swing never reaches the
    // far side.
    float s = std::sin(t * static_cast<float>(swings) * Mathf::PI);
    if (s < 0.0f) {
        s *= Mathf::Clamp01(elasticity);
    }
    return s * (1.0f - t);
}

// Selects which local value a punch works on. Read and Write must agree on each channel, or a
// punch would record one property and overwrite another.
enum class Channel { Position, Scale, Rotation };

Vector3 Read(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return t->localPosition();
        case Channel::Scale:
            return t->localScale();
        case Channel::Rotation:
            return t->localEulerAngles();
    }
    return {};
}

void Write(Transform* t, Channel channel, Vector3 value) {
    switch (channel) {
        case Channel::Position:
            t->SetLocalPosition(value);
            break;
        case Channel::Scale:
            t->SetLocalScale(value);
            break;
        case Channel::Rotation:
            t->SetLocalEulerAngles(value);
            break;
    }
}

}  // namespace

std::shared_ptr<TweenCore> Tween::NewCore(float duration, const void* target,
                                          Object* targetObject) {
    // Without a manager there is nothing to run the tween, so the factories pass the null on as an
    // empty handle.
    TweenManager* manager = TweenManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    auto core = std::make_shared<TweenCore>();
    // A negative duration becomes zero.
    core->duration = std::max(duration, 0.0f);
    core->target = target;
    // The object is recorded apart from the plain target pointer, which serves only for matching;
    // the flag marks that this tween has an object whose lifetime counts.
    if (targetObject != nullptr) {
        core->targetRef = targetObject;
        core->hasTargetRef = true;
    }
    core->createdFrame = Time::frameCount();
    // Handles do not own the core, so registering it is what can keep it alive after the factory
    // returns.
    manager->Add(core);
    return core;
}

Tween Tween::Move(Transform* transform, Vector3 to, float duration) {
    if (transform == nullptr) {
        return {};
    }
    // Both closures keep a raw pointer, so the transform is also passed as the target object,
    // whose deletion ends the tween. The setter converts from world space on each write, so the
    // tween still heads for the same world point when the parent moves.
    return Make<Vector3>([transform] { return transform->position(); },
                         [transform](Vector3 v) { transform->SetPosition(v); }, to, duration,
                         transform, transform);
}

Tween Tween::LocalMove(Transform* transform, Vector3 to, float duration) {
    if (transform == nullptr) {
        return {};
    }
    return Make<Vector3>([transform] { return transform->localPosition(); },
                         [transform](Vector3 v) { transform->SetLocalPosition(v); }, to, duration,
                         transform, transform);
}

Tween Tween::Scale(Transform* transform, Vector3 to, float duration) {
    if (transform == nullptr) {
        return {};
    }
    return Make<Vector3>([transform] { return transform->localScale(); },
                         [transform](Vector3 v) { transform->SetLocalScale(v); }, to, duration,
                         transform, transform);
}

Tween Tween::Scale(Transform* transform, float to, float duration) {
    // Sets z along with x and y; the null check is left to the Vector3 overload.
    return Scale(transform, Vector3{to, to, to}, duration);
}

Tween Tween::Rotate(Transform* transform, Vector3 toEuler, float duration) {
    if (transform == nullptr) {
        return {};
    }
    // Angles are interpolated as plain numbers, with no shortest way round: from 350 to 10 the
    // object turns back through 340 degrees. A relative turn of 20 goes from 350 to 370.
    return Make<Vector3>([transform] { return transform->eulerAngles(); },
                         [transform](Vector3 v) { transform->SetEulerAngles(v); }, toEuler,
                         duration, transform, transform);
}

Tween Tween::LocalRotate(Transform* transform, Vector3 toEuler, float duration) {
    if (transform == nullptr) {
        return {};
    }
    return Make<Vector3>([transform] { return transform->localEulerAngles(); },
                         [transform](Vector3 v) { transform->SetLocalEulerAngles(v); }, toEuler,
                         duration, transform, transform);
}

namespace {

Tween Punch(std::shared_ptr<TweenCore> core, Transform* transform, Channel channel, Vector3 punch,
            int vibrato, float elasticity) {
    if (!core) {
        return {};
    }
    // Vibrato is swings per second: 10 over 0.33 seconds gives 3.3, rounded to 3. At least one
    // swing remains, so a very short punch still moves.
    const int swings = std::max(1, static_cast<int>(std::lround(vibrato * core->duration)));
    // Shared by the two closures, so apply sees what capture stored even if the functions are
    // copied.
    auto start = std::make_shared<Vector3>();
    core->capture = [start, transform, channel] { *start = Read(transform, channel); };
    // Each write is the recorded start plus an offset, never an addition to the current value, so
    // errors do not pile up and the end is exactly the start. The loop number is ignored: later
    // loops swing about the recorded start too. Another tween writing the same property would be
    // overwritten.
    core->apply = [start, transform, channel, punch, swings, elasticity](float eased, int) {
        Write(transform, channel, *start + punch * PunchShape(eased, swings, elasticity));
    };
    return Tween{core};
}

}  // namespace

Tween Tween::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    if (transform == nullptr) {
        return {};
    }
    return Punch(NewCore(duration, transform, transform), transform, Channel::Position, punch,
                 vibrato, elasticity);
}

Tween Tween::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    if (transform == nullptr) {
        return {};
    }
    return Punch(NewCore(duration, transform, transform), transform, Channel::Scale, punch, vibrato,
                 elasticity);
}

Tween Tween::PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    if (transform == nullptr) {
        return {};
    }
    return Punch(NewCore(duration, transform, transform), transform, Channel::Rotation, punch,
                 vibrato, elasticity);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto c = core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto c = core()) {
        c->ease = ease;
        // The amplitude shares a field with the overshoot, so the last SetEase call decides it.
        // The shorter overload leaves an earlier period in place.
        c->overshoot = amplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = core()) {
        c->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core()) {
        // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween plays at
        // least once.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (auto c = core()) {
        c->unscaledTime = independentUpdate;
    }
    return *this;
}

Tween& Tween::SetLink(Object* object) {
    if (auto c = core()) {
        c->link = object;
        // Passing null removes an earlier link.
        c->hasLink = object != nullptr;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = core()) {
        c->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = core()) {
        c->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto c = core()) {
        // Changes only what KillTweensOf and IsTweening match. The object recorded by NewCore
        // stays, so its deletion still ends the tween.
        c->target = target;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    if (auto c = core()) {
        // Holds one action: a second call replaces the first, as with the other callbacks below.
        c->onStart = std::move(action);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (auto c = core()) {
        c->onUpdate = std::move(action);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    if (auto c = core()) {
        c->onStepComplete = std::move(action);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto c = core()) {
        c->onComplete = std::move(action);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (auto c = core()) {
        c->onKill = std::move(action);
    }
    return *this;
}

void Tween::Complete() {
    if (auto c = core()) {
        c->Complete();
    }
}

void Tween::Kill(bool complete) {
    if (auto c = core()) {
        c->Kill(complete);
    }
}

void Tween::Pause() {
    if (auto c = core()) {
        // Only the flag changes, so the position is kept and Play carries on from there.
        c->playing = false;
    }
}

void Tween::Play() {
    if (auto c = core()) {
        c->playing = true;
    }
}

void Tween::Restart() {
    if (auto c = core()) {
        c->Restart();
    }
}

bool Tween::IsActive() const {
    auto c = core();
    // Completion is not looked at, so a finished tween kept by SetAutoKill(false) can still be
    // active. A deleted target or link makes it inactive even before it is marked killed.
    return c && !c->killed && c->TargetsAlive();
}

bool Tween::IsPlaying() const {
    auto c = core();
    return c && c->IsPlaying() && c->TargetsAlive();
}

bool Tween::IsComplete() const {
    auto c = core();
    return c && c->complete;
}

float Tween::Elapsed() const {
    auto c = core();
    // Once the core is gone this reads 0, not the full length, so it cannot tell a finished tween
    // from one that has not begun.
    return c ? c->position : 0.0f;
}

float Tween::Duration() const {
    auto c = core();
    return c ? c->duration : 0.0f;
}

int Tween::KillTweensOf(const void* target, bool complete) {
    // No manager means no tweens, so the answer is 0 rather than an error.
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->KillAll(complete) : 0;
}

bool Tween::IsTweening(const void* target) {
    TweenManager* manager = TweenManager::Existing();
    return manager && manager->IsTweening(target);
}

bool Tween::IsAnyFiniteTweenRunning() {
    TweenManager* manager = TweenManager::Existing();
    return manager != nullptr && manager->TotalPlayingFiniteTweens() > 0;
}

int Tween::TotalPlayingTweens() {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->TotalPlayingTweens() : 0;
}

}  // namespace Engine
