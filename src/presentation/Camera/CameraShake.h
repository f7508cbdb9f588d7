#pragma once

#include <functional>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Math.h"

namespace MyManager::GameElement::Camera::Utilities {

// The trauma shake of the camera node it sits on. Impacts add trauma (0 to 1), which drains at
// a steady rate; while any is left the node is thrown about its rest pose by Perlin noise, by
// trauma ^ exponent of the largest offset and turn. Stress from a point farther from the camera
// counts for less.
class CameraShake : public Abstract::SingletonAbstract<CameraShake> {
  public:
    using FalloffCurve = std::function<float(float)>;

    // Scene values.
    float _frequency = 25.0f;
    Engine::Vector3 _maximumTranslationShake{0.5f, 0.5f, 0.5f};
    Engine::Vector3 _maximumAngularShake{2.0f, 2.0f, 2.0f};  // degrees
    float _recoverySpeed = 1.5f;                             // trauma lost per second
    float _traumaExponent = 2.0f;
    // Distance at which positional stress has fallen to nothing (curve forms: to curve(1)).
    float _maxDistance = 10.0f;
    // Stress factor over the normalised distance; without one, it falls off in a straight line.
    FalloffCurve _falloffCurve;

    void LateStart() override {}

    // Adds trauma; a shake that was not running starts from the node's pose now.
    void InduceStress(float stress);
    // Trauma that falls off with the distance of `position` from the camera node.
    void InduceStress_Pow(Engine::Vector3 position, float maxStress);
    void InduceStress_IPow(Engine::Vector3 position, float maxStress);
    void InduceStress_falloffCurve(Engine::Vector3 position, float maxStress);
    void InduceStress_falloffCurve(Engine::Vector3 position, const FalloffCurve& falloffCurve,
                                   float maxStress);

    float Trauma() const { return _trauma; }
    bool IsShaking() const { return _isShaking; }
    // The node's pose when the running shake began.
    Engine::Vector3 RestPosition() const { return _lastLocalPosition; }
    Engine::Vector3 RestEulerAngles() const { return _lastLocalEulerAngle; }

    // The shake's offset at trauma `trauma` and time `time` for noise seed `seed`: what the
    // per-frame step adds to the rest pose.
    struct Offset {
        Engine::Vector3 position;
        Engine::Vector3 eulerAngles;
    };
    Offset OffsetAt(float trauma, float time, float seed) const;

    std::string TypeName() const override { return "CameraShake"; }

  protected:
    void LateAwake() override {}
    void Update() override;

  private:
    // 0 at the camera, 1 at _maxDistance and beyond.
    float NormalisedDistance(Engine::Vector3 position) const;

    float _seed = 0.0f;
    bool _isShaking = false;
    float _trauma = 0.0f;
    Engine::Vector3 _lastLocalPosition;
    Engine::Vector3 _lastLocalEulerAngle;
};

}  // namespace MyManager::GameElement::Camera::Utilities
