#pragma once

#include <limits>

namespace MyManager::GameElement::Camera::Virtual {

// The timing of a noise shake, apart from any camera: a shake jumps to its intensity and dies
// away linearly from its peak over its length; shakes that arrive while one runs add to the
// peak and the time left, up to the caps.
class NoiseShake {
  public:
    static constexpr float kUncapped = std::numeric_limits<float>::infinity();

    NoiseShake(float indensityMax = kUncapped, float shakeTimeMax = kUncapped)
        : _indensityMax(indensityMax), _shakeTimeMax(shakeTimeMax) {}

    // Starts or extends a shake; returns the gain to show at once (the intensity asked for).
    float Shake(float indensity, float time);
    // Advances by `deltaTime`; returns the gain for this frame (0 once the shake is over).
    float Advance(float deltaTime);
    bool IsShaking() const { return _shakeTimeCD > 0.0f; }
    void Stop();

    float Peak() const { return _indensity; }
    float TimeLeft() const { return _shakeTimeCD; }
    float Length() const { return _shakeTime; }

    float _indensityMax;
    float _shakeTimeMax;

  private:
    float _indensity = 0.0f;
    float _shakeTimeCD = 0.0f;
    float _shakeTime = 0.0f;
};

}  // namespace MyManager::GameElement::Camera::Virtual
