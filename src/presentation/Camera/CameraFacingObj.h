#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace MyManager::GameElement::Camera::Utilities {

// Keeps its object turned towards the play field's camera: after every frame's updates its
// forward axis points along (0, dy, dz), the offset from the camera, so a sprite tilts with
// the camera's height but never turns sideways.
class CameraFacingObj : public Engine::Component {
  public:
    // The rotation (degrees) that points the forward axis along `offset` with no sideways turn.
    static Engine::Vector3 FacingAngles(Engine::Vector3 offset);

    std::string TypeName() const override { return "CameraFacingObj"; }

  protected:
    void LateUpdate() override;
};

}  // namespace MyManager::GameElement::Camera::Utilities
