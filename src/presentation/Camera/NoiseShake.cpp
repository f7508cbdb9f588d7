/*
 * Keeps the peak, time left and length of a shake, from which Advance derives a straight-line
 * fade; Stop resets all three, so the next shake builds on nothing.
 */
#include "presentation/Camera/NoiseShake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace MyManager::GameElement::Camera::Virtual {

float NoiseShake::Shake(float indensity, float time) {
    if (!std::isfinite(indensity) || !std::isfinite(time) || indensity <= 0.0f || time <= 0.0f) {
        return IsShaking() ? Engine::Mathf::Lerp(_indensity, 0.0f, 1.0f - _shakeTimeCD / _shakeTime)
                           : 0.0f;
    }
    _indensity = std::min(_indensity + indensity, _indensityMax);
    // With 0.5 seconds left, a 0.3 second shake makes 0.8; with 0.2 left, it makes 0.3.
    _shakeTimeCD = _shakeTimeCD < time ? time : _shakeTimeCD + time;
    _shakeTimeCD = std::min(_shakeTimeCD, _shakeTimeMax);
    // Restarting the length at the time left makes the fade begin again from the full peak.
    _shakeTime = _shakeTimeCD;
    return indensity;
}

float NoiseShake::Advance(float deltaTime) {
    if (_shakeTimeCD <= 0.0f) {
        Stop();
        return 0.0f;
    }
    _shakeTimeCD -= std::max(0.0f, deltaTime);
    if (_shakeTimeCD <= 0.0f) {
        Stop();
        return 0.0f;
    }
    return Engine::Mathf::Lerp(_indensity, 0.0f, 1.0f - _shakeTimeCD / _shakeTime);
}

void NoiseShake::Stop() {
    _indensity = 0.0f;
    _shakeTimeCD = 0.0f;
    _shakeTime = 0.0f;
}

}  // namespace MyManager::GameElement::Camera::Virtual
