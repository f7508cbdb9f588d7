#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Time.h"
#include "presentation/Camera/CameraNoiseDriver.h"

namespace MyManager::GameElement::Camera::Virtual {

// A noise shake of the virtual camera it sits on (which must carry a camera noise), the one of
// its kind: `Self` names the kind and may cap the shakes through `KeepCaps`.
template <class Self>
class VirtualCameraNoiseShake : public Abstract::SingletonAbstract<Self> {
  public:
    void LateStart() override {}
    // Starts or extends a shake; nothing when the camera or its noise is missing.
    void ShakeCamera(float indensity, float time) {
        KeepCaps(noise_.Timing());
        if (noise_.Shake(indensity, time)) {
            this->SetEnabled(noise_.Timing().IsShaking());
        }
    }
    // Tests and the debug view read the shake's state.
    const NoiseShake& Shake() const { return noise_.Timing(); }
    float NoiseGain() const { return noise_.Gain(); }

  protected:
    // Puts this kind's caps on the shake timing; uncapped unless a kind says otherwise.
    virtual void KeepCaps(NoiseShake& /*timing*/) const {}

    void LateAwake() override {
        if (!noise_.Attach(*this, this->TypeName())) {
            // Without a camera to shake this one stands down, so that another can take its place.
            Abstract::SingletonAbstract<Self>::SetInstance(nullptr);
        }
        NoiseShake timing;
        KeepCaps(timing);
        noise_.Timing() = timing;
        this->SetEnabled(false);
    }
    void Update() override {
        if (!noise_.Advance(Engine::Time::deltaTime())) {
            this->SetEnabled(false);
        }
    }
    void OnDestroy() override {
        if (Self::Instance() == this) {
            Abstract::SingletonAbstract<Self>::SetInstance(nullptr);
        }
    }

  private:
    CameraNoiseDriver noise_;
};

}  // namespace MyManager::GameElement::Camera::Virtual
