/*
 * Turns an object about its x axis late in each frame: the offset from the camera to the object
 * goes through FacingAngles, and the result replaces the object's rotation.
 */
#include "presentation/Camera/CameraFacingObj.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"

namespace MyManager::GameElement::Camera::Utilities {

// Sideways distance has no effect: (5, -3, 4) gives atan2(3, 4), a turn of about 36.9 degrees.
Engine::Vector3 CameraFacingObj::FacingAngles(Engine::Vector3 offset) {
    if (offset.y == 0.0f && offset.z == 0.0f) {
        return {0.0f, 0.0f, 0.0f};
    }
    // A turn of x degrees about the x axis points forward (0, 0, 1) along (0, -sin x, cos x).
    return {std::atan2(-offset.y, offset.z) * Engine::Mathf::Rad2Deg, 0.0f, 0.0f};
}

void CameraFacingObj::LateUpdate() {
    const Engine::Camera* camera = nullptr;
    if (const auto* mouse = MyListener::Mouse::MyMouseListener::Instance()) {
        camera = mouse->MainCam();
    }
    // Falls back when the listener is absent or has no camera.
    if (camera == nullptr) {
        camera = Engine::Camera::main();
    }
    if (camera == nullptr) {
        return;
    }
    const Engine::Vector3 offset = transform()->position() - camera->transform()->position();
    transform()->SetEulerAngles(FacingAngles(offset));
}

}  // namespace MyManager::GameElement::Camera::Utilities
