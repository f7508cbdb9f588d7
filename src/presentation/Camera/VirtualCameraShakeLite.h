#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "presentation/Camera/CameraNoiseDriver.h"

namespace MyManager::GameElement::Camera::Virtual {

// The noise shake without caps: shakes that overlap add up without limit.
class VirtualCameraShakeLite : public Abstract::SingletonAbstract<VirtualCameraShakeLite> {
  public:
    void LateStart() override {}
    // Starts or extends a shake; nothing when the camera or its noise is missing.
    void ShakeCamera(float indensity, float time);
    // Tests and the debug view read the shake's state.
    const NoiseShake& Shake() const { return noise_.Timing(); }
    float NoiseGain() const { return noise_.Gain(); }

    std::string TypeName() const override { return "VirtualCameraShakeLite"; }

  protected:
    void LateAwake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    CameraNoiseDriver noise_;
};

}  // namespace MyManager::GameElement::Camera::Virtual
