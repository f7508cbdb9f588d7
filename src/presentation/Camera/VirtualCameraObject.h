#pragma once

#include "platform/engine/Ref.h"
#include "platform/scene2d/VirtualCamera.h"
#include "presentation/Camera/VirtualCameraType.h"

namespace MyManager::GameElement::Camera::Virtual {

// One of the scene's virtual cameras and the role it plays. The camera belongs to its scene and
// reads null once the scene is gone.
struct VirtualCameraObject {
    VirtualCameraType _cameraType = VirtualCameraType::None;
    Engine::Ref<Engine::VirtualCamera> _cameraBase;

    VirtualCameraType CameraType() const { return _cameraType; }
    Engine::VirtualCamera* CameraBase() const { return _cameraBase.Get(); }
};

}  // namespace MyManager::GameElement::Camera::Virtual
