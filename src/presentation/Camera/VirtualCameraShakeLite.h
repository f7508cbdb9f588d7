#pragma once

#include <string>

#include "presentation/Camera/VirtualCameraNoiseShake.h"

namespace MyManager::GameElement::Camera::Virtual {

// The noise shake without caps: shakes that overlap add up without limit.
class VirtualCameraShakeLite : public VirtualCameraNoiseShake<VirtualCameraShakeLite> {
  public:
    std::string TypeName() const override { return "VirtualCameraShakeLite"; }
};

}  // namespace MyManager::GameElement::Camera::Virtual
