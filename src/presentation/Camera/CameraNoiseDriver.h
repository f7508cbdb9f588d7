#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/scene2d/CameraNoise.h"
#include "platform/scene2d/VirtualCamera.h"
#include "presentation/Camera/NoiseShake.h"

namespace Engine {
class Component;
}

namespace MyManager::GameElement::Camera::Virtual {

// Drives the noise gain of a virtual camera from a noise shake: the work every noise shake of a
// virtual camera shares, whatever its caps.
class CameraNoiseDriver {
  public:
    // Finds the virtual camera and its noise beside `owner` and quiets the noise; false, with a
    // note naming `who`, when either is missing.
    bool Attach(const Engine::Component& owner, const std::string& who);
    // Starts or extends a shake; false when there is no noise to shake.
    bool Shake(float indensity, float time);
    // Advances the shake by one frame and shows its gain; false once the shake is over.
    bool Advance(float deltaTime);

    float Gain() const;
    NoiseShake& Timing() { return shake_; }
    const NoiseShake& Timing() const { return shake_; }

  private:
    Engine::Ref<Engine::VirtualCamera> virtualCamera_;
    Engine::Ref<Engine::CameraNoise> noise_;
    NoiseShake shake_;
};

}  // namespace MyManager::GameElement::Camera::Virtual
