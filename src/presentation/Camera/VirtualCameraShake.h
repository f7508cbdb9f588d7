#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "presentation/Camera/CameraNoiseDriver.h"

namespace MyManager::GameElement::Camera::Virtual {

// A noise shake of the virtual camera it sits on (which must carry a camera noise): the noise
// gain jumps to the intensity asked for and fades to nothing over the shake, peaks and times
// adding up to the caps.
class VirtualCameraShake : public Abstract::SingletonAbstract<VirtualCameraShake> {
  public:
    // Scene values: the strongest peak and the longest shake.
    float _indensityMax = 1.0f;
    float _shakeTimeMax = 1.0f;

    void LateStart() override {}
    // Starts or extends a shake; nothing when the camera or its noise is missing.
    void ShakeCamera(float indensity, float time);
    // Tests and the debug view read the shake's state.
    const NoiseShake& Shake() const { return noise_.Timing(); }
    float NoiseGain() const { return noise_.Gain(); }

    std::string TypeName() const override { return "VirtualCameraShake"; }

  protected:
    void LateAwake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    CameraNoiseDriver noise_;
};

}  // namespace MyManager::GameElement::Camera::Virtual
