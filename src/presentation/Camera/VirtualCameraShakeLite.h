#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Ref.h"
#include "platform/scene2d/CameraNoise.h"
#include "platform/scene2d/VirtualCamera.h"
#include "presentation/Camera/NoiseShake.h"

namespace MyManager::GameElement::Camera::Virtual {

// The noise shake without caps: shakes that overlap add up without limit.
class VirtualCameraShakeLite : public Abstract::SingletonAbstract<VirtualCameraShakeLite> {
  public:
    void LateStart() override {}
    // Starts or extends a shake; nothing when the camera or its noise is missing.
    void ShakeCamera(float indensity, float time);
    // Tests and the debug view read the shake's state.
    const NoiseShake& Shake() const { return shake_; }
    float NoiseGain() const;

    std::string TypeName() const override { return "VirtualCameraShakeLite"; }

  protected:
    void LateAwake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Engine::Ref<Engine::VirtualCamera> virtualCamera_;
    Engine::Ref<Engine::CameraNoise> noise_;
    NoiseShake shake_;
};

}  // namespace MyManager::GameElement::Camera::Virtual
