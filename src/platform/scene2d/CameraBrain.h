#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/scene2d/Camera.h"

namespace Engine {

// Sits on the camera's rig: after every frame's updates it moves its own object to the live
// virtual camera's position and roll (plus that camera's noise) and gives the camera in its
// hierarchy the live lens. With no virtual camera live, the rig and the lens stay where they
// are. The camera itself may sit on a child, so that a shake of its own node adds to the rig's.
class CameraBrain : public Component {
  public:
    // The camera driven (found in the rig's hierarchy when not set).
    Ref<Camera> camera;
    // Keeps the rig's own depth (z): the virtual cameras frame the board in x and y only.
    bool keepDepth = true;

    std::string TypeName() const override { return "CameraBrain"; }

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Engine
