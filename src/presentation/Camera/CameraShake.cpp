/*
 * Shakes a node by writing its rest pose plus an offset each frame. The positional forms turn
 * distance into a stress factor and end in the plain InduceStress, which stores the trauma; Update
 * reads it, places the node through OffsetAt, then drains it. Offsets are added to the rest pose
 * taken when the shake began, not to the current pose, so they do not pile up.
 */
#include "presentation/Camera/CameraShake.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PerlinNoise.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MyManager::GameElement::Camera::Utilities {

void CameraShake::InduceStress(float stress) {
    if (!std::isfinite(stress)) {
        return;
    }
    // While a shake runs the node is already displaced, so taking the pose again would make the
    // offset part of the rest pose.
    if (!_isShaking) {
        _seed = Engine::Random::value();
        _lastLocalPosition = transform()->localPosition();
        _lastLocalEulerAngle = transform()->localEulerAngles();
    }
    _trauma = Engine::Mathf::Clamp01(_trauma + stress);
    _isShaking = true;
    Engine::FrameDemand::RequestFrame();
}

float CameraShake::NormalisedDistance(Engine::Vector3 position) const {
    // With no usable range every point counts as farthest, which brings the Pow and IPow stress to
    // zero.
    if (!(_maxDistance > 0.0f)) {
        return 1.0f;
    }
    const float distance = Engine::Vector3::Distance(position, transform()->position());
    return Engine::Mathf::Clamp01(distance / _maxDistance);
}

void CameraShake::InduceStress_Pow(Engine::Vector3 position, float maxStress) {
    const float d = NormalisedDistance(position);
    InduceStress((1.0f - d * d) * maxStress);
}

void CameraShake::InduceStress_IPow(Engine::Vector3 position, float maxStress) {
    const float d = NormalisedDistance(position);
    // Falls faster than the Pow form: halfway out this leaves 0.25 of the stress, that one 0.75.
    InduceStress((1.0f - d) * (1.0f - d) * maxStress);
}

void CameraShake::InduceStress_falloffCurve(Engine::Vector3 position, float maxStress) {
    InduceStress_falloffCurve(position, _falloffCurve, maxStress);
}

void CameraShake::InduceStress_falloffCurve(Engine::Vector3 position,
                                            const FalloffCurve& falloffCurve, float maxStress) {
    const float d = NormalisedDistance(position);
    InduceStress((falloffCurve ? falloffCurve(d) : 1.0f - d) * maxStress);
}

CameraShake::Offset CameraShake::OffsetAt(float trauma, float time, float seed) const {
    // With exponent 2, trauma 0.5 gives a quarter of the full offset.
    const float shake = std::pow(Engine::Mathf::Clamp01(trauma), _traumaExponent);
    const float t = time * _frequency;
    // Centred noise in [-1, 1], one row of the noise plane per channel.
    const auto n = [&](int k) {
        return 2.0f * Engine::Mathf::PerlinNoise(seed + static_cast<float>(k), t) - 1.0f;
    };
    Offset offset;
    offset.position =
        Engine::Vector3{_maximumTranslationShake.x * n(0), _maximumTranslationShake.y * n(1),
                        _maximumTranslationShake.z * n(2)} *
        shake;
    offset.eulerAngles =
        Engine::Vector3{_maximumAngularShake.x * n(3), _maximumAngularShake.y * n(4),
                        _maximumAngularShake.z * n(5)} *
        shake;
    return offset;
}

void CameraShake::Update() {
    if (!_isShaking) {
        return;
    }
    // The frame in which the trauma has run out still puts the node back at its rest pose.
    if (_trauma <= 0.0f) {
        // The flag outlives the trauma until this step, so stress arriving in between keeps the
        // old rest pose.
        _isShaking = false;
    }
    const Offset offset = OffsetAt(_trauma, Engine::Time::time(), _seed);
    transform()->SetLocalPosition(_lastLocalPosition + offset.position);
    transform()->SetLocalEulerAngles(_lastLocalEulerAngle + offset.eulerAngles);
    // Draining comes after the pose is set, so a fresh shake shows its full trauma first; at 1.5
    // per second, trauma 1 lasts about 0.67 seconds.
    _trauma = Engine::Mathf::Clamp01(_trauma - _recoverySpeed * Engine::Time::deltaTime());
    if (_isShaking) {
        Engine::FrameDemand::RequestFrame();
    }
}

}  // namespace MyManager::GameElement::Camera::Utilities
