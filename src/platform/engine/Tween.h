#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/TweenCore.h"

namespace Engine {

class Object;
class Transform;

// Things a tween can fade: an alpha getter/setter pair, or a colour one.
template <class T>
concept HasAlpha = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept HasColor = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
// Or a plain public field, as the interface toolkit's groups, images and sprites have.
template <class T>
concept HasAlphaField = requires(T& t) {
    t.alpha = 1.0f;
    { t.alpha + 0.0f } -> std::convertible_to<float>;
};
template <class T>
concept HasColorField = requires(T& t, Color c) {
    t.color = c;
    { Color(t.color) } -> std::same_as<Color>;
};
template <class T>
concept Fadable = HasAlpha<T> || HasAlphaField<T> || HasColor<T> || HasColorField<T>;
template <class T>
concept Colorable = HasColor<T> || HasColorField<T>;
// The value types a tween interpolates.
template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, Vector2> ||
    std::same_as<V, Vector3> || std::same_as<V, Color>;

// A handle on a tween, in the fluent style game code is written in:
//
//     Tween::Move(car->transform(), target, 0.33f)
//         .SetEase(Ease::OutBack, 1.33f)
//         .OnComplete([this] { OnMovementDone(); });
//
// Handles are cheap to copy and never keep a tween alive: once the tween is killed (or has
// completed and been removed) every call on the handle does nothing. A tween on a scene object
// ends silently when the object is deleted; SetLink ties it to any other object. Tweens need a
// running Engine::Runtime (without one the factories return an empty handle).
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

    // --- transforms (world position, local position, local scale, rotation in degrees) ---
    static Tween Move(Transform* transform, Vector3 to, float duration);
    static Tween LocalMove(Transform* transform, Vector3 to, float duration);
    static Tween Scale(Transform* transform, Vector3 to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    static Tween Rotate(Transform* transform, Vector3 toEuler, float duration);
    static Tween LocalRotate(Transform* transform, Vector3 toEuler, float duration);
    // Shakes the local position, scale or rotation by `punch` and back: `vibrato` swings a
    // second, `elasticity` (0..1) how far each swing goes past the start on the other side.
    static Tween PunchPosition(Transform* transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform* transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);

    // --- anything with alpha or colour (images, sprites, canvas groups...): an alpha() /
    // SetAlpha pair, an `alpha` field, a color() / SetColor pair or a `color` field ---
    template <Fadable T>
    static Tween Fade(T* target, float toAlpha, float duration);
    template <Colorable T>
    static Tween ColorTo(T* target, Color to, float duration);

    // --- any value through a getter and a setter ---
    template <TweenValue V, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, V to, float duration);

    // --- settings (call before the tween first plays) ---
    // `overshoot` is the Back eases' swing and the Elastic eases' amplitude.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetDelay(float seconds);
    // `loops` -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so a paused game (time scale 0) still animates.
    Tween& SetUpdate(bool independentUpdate);
    // The tween ends (silently) when `object` is deleted.
    Tween& SetLink(Object* object);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // False keeps a completed tween (it can be restarted) until killed.
    Tween& SetAutoKill(bool autoKill);
    // What KillTweensOf and IsTweening match (a transform's tweens target the transform).
    Tween& SetTarget(const void* target);

    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    // After every loop.
    Tween& OnStepComplete(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    // --- control ---
    // Jumps to the end values and runs OnComplete (and, with auto-kill, OnKill).
    void Complete();
    // Ends the tween where it is (or at its end when `complete`); OnKill runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Restart();

    // Not killed yet.
    bool IsActive() const;
    // Active, not paused and not complete (waiting out its delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played (delay excluded) and the length of one loop.
    float Elapsed() const;
    float Duration() const;

    // --- every tween ---
    static int KillTweensOf(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int TotalPlayingTweens();
    // Whether any tween is playing: the window host keeps drawing while one is.
    static bool IsAnyTweenRunning() { return TotalPlayingTweens() > 0; }
    // Whether a tween that ends by itself is playing (endless loops are decoration, which the
    // window may draw at a lower rate).
    static bool IsAnyFiniteTweenRunning();

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

  protected:
    // A registered tween with no behaviour yet; empty without a runtime.
    static std::shared_ptr<TweenCore> NewCore(float duration, const void* target,
                                              Object* targetObject);

  private:
    template <class V>
    static Tween Make(std::function<V()> get, std::function<void(V)> set, V to, float duration,
                      const void* target, Object* targetObject);

    std::weak_ptr<TweenCore> core_;
};

namespace TweenMath {
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Sub(float a, float b) {
    return a - b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// start + change * t, unclamped (Back and Elastic eases go past the ends).
template <class V>
V Along(V start, V change, float t) {
    if constexpr (std::is_same_v<V, Color>) {
        return {start.r + change.r * t, start.g + change.g * t, start.b + change.b * t,
                start.a + change.a * t};
    } else {
        return TweenMath::Add(start, change * t);
    }
}
}  // namespace TweenMath

template <class V>
Tween Tween::Make(std::function<V()> get, std::function<void(V)> set, V to, float duration,
                  const void* target, Object* targetObject) {
    std::shared_ptr<TweenCore> core = NewCore(duration, target, targetObject);
    if (!core) {
        return Tween{};
    }
    struct Values {
        V start{};
        V change{};
    };
    auto values = std::make_shared<Values>();
    TweenCore* self = core.get();  // the closures live inside the core
    core->capture = [values, get, to, self] {
        values->start = get();
        const V end = self->relative ? TweenMath::Add(values->start, to) : to;
        values->change = TweenMath::Sub(end, values->start);
    };
    core->apply = [values, set](float eased, int loop) {
        set(TweenMath::Along(values->start, values->change, static_cast<float>(loop) + eased));
    };
    return Tween{core};
}

template <TweenValue V, class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, V to, float duration) {
    return Make<V>(std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter)),
                   to, duration, nullptr, nullptr);
}

namespace TweenAccess {
template <Colorable T>
Color GetColor(T* t) {
    if constexpr (HasColor<T>) {
        return t->color();
    } else {
        return t->color;
    }
}
template <Colorable T>
void SetColor(T* t, Color c) {
    if constexpr (HasColor<T>) {
        t->SetColor(c);
    } else {
        t->color = c;
    }
}
}  // namespace TweenAccess

template <Fadable T>
Tween Tween::Fade(T* target, float toAlpha, float duration) {
    if (target == nullptr) {
        return Tween{};
    }
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        object = target;
    }
    if constexpr (HasAlpha<T>) {
        return Make<float>([target] { return static_cast<float>(target->alpha()); },
                           [target](float a) { target->SetAlpha(a); }, toAlpha, duration, target,
                           object);
    } else if constexpr (HasAlphaField<T>) {
        return Make<float>([target] { return static_cast<float>(target->alpha); },
                           [target](float a) { target->alpha = a; }, toAlpha, duration, target,
                           object);
    } else {
        return Make<float>([target] { return TweenAccess::GetColor(target).a; },
                           [target](float a) {
                               Color c = TweenAccess::GetColor(target);
                               c.a = a;
                               TweenAccess::SetColor(target, c);
                           },
                           toAlpha, duration, target, object);
    }
}

template <Colorable T>
Tween Tween::ColorTo(T* target, Color to, float duration) {
    if (target == nullptr) {
        return Tween{};
    }
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        object = target;
    }
    return Make<Color>([target] { return TweenAccess::GetColor(target); },
                       [target](Color c) { TweenAccess::SetColor(target, c); }, to, duration,
                       target, object);
}

}  // namespace Engine
