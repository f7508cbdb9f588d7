#pragma once

#include <string>

#include "presentation/Camera/VirtualCameraNoiseShake.h"

namespace MyManager::GameElement::Camera::Virtual {

// The capped noise shake: the noise gain jumps to the intensity asked for and fades to nothing
// over the shake, peaks and times adding up to the caps.
class VirtualCameraShake : public VirtualCameraNoiseShake<VirtualCameraShake> {
  public:
    // Scene values: the strongest peak and the longest shake.
    float _indensityMax = 1.0f;
    float _shakeTimeMax = 1.0f;

    std::string TypeName() const override { return "VirtualCameraShake"; }

  protected:
    // The caps are scene values and may change after the camera woke.
    void KeepCaps(NoiseShake& timing) const override {
        timing._indensityMax = _indensityMax;
        timing._shakeTimeMax = _shakeTimeMax;
    }
};

}  // namespace MyManager::GameElement::Camera::Virtual
