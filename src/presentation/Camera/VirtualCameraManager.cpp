/*
 * Keeps a list of cameras tagged by role, and switches and rescales them through it. Cameras
 * already listed are fitted when the manager wakes, later ones as they join. An entry whose camera
 * has gone reads as null, so each walk over the list skips it, and Prune removes it on the next
 * join.
 */
#include "presentation/Camera/VirtualCameraManager.h"

#include <algorithm>

#include "presentation/Camera/CameraFraming.h"

namespace MyManager::GameElement::Camera::Virtual {

void VirtualCameraManager::LateAwake() {
    if (!_virtualCameraObjects.empty()) {
        AdaptToScreen(_viewAspect);
    }
}

// Multiplies the lens in place, so fitting twice compounds: at aspect 0.45 the scale is 1.25, and
// a size of 8 becomes 10, then 12.5.
void VirtualCameraManager::Adapt(Engine::VirtualCamera& camera, float scale) {
    camera.lens.fieldOfView *= scale;
    camera.lens.orthographicSize *= scale;
}

void VirtualCameraManager::AdaptToScreen(float aspect) {
    const float scale = TallScreenLensScale(aspect);
    if (scale == 1.0f) {
        return;
    }
    for (const VirtualCameraObject& entry : _virtualCameraObjects) {
        if (Engine::VirtualCamera* camera = entry.CameraBase()) {
            Adapt(*camera, scale);
        }
    }
}

void VirtualCameraManager::AddVirtualCamera(VirtualCameraType type, Engine::VirtualCamera* camera) {
    if (camera == nullptr) {
        return;
    }
    Prune();
    _virtualCameraObjects.push_back({type, camera});
    // Only the newcomer is scaled, since the cameras before it are taken as fitted already.
    const float scale = TallScreenLensScale(_viewAspect);
    if (scale != 1.0f) {
        Adapt(*camera, scale);
    }
}

void VirtualCameraManager::Prune() {
    std::erase_if(_virtualCameraObjects,
                  [](const VirtualCameraObject& entry) { return entry.CameraBase() == nullptr; });
}

// A role with no live camera and the flag set leaves every listed camera disabled.
void VirtualCameraManager::ActiveVirtualCamera(VirtualCameraType type,
                                               bool deactiveOtherVirtualCamera) {
    for (const VirtualCameraObject& entry : _virtualCameraObjects) {
        Engine::VirtualCamera* camera = entry.CameraBase();
        if (camera == nullptr) {
            continue;
        }
        if (entry.CameraType() == type) {
            camera->SetEnabled(true);
        } else if (deactiveOtherVirtualCamera) {
            camera->SetEnabled(false);
        }
    }
}

void VirtualCameraManager::DeactiveAllVirtualCameras() {
    for (const VirtualCameraObject& entry : _virtualCameraObjects) {
        if (Engine::VirtualCamera* camera = entry.CameraBase()) {
            camera->SetEnabled(false);
        }
    }
}

const VirtualCameraObject* VirtualCameraManager::GetVirtualCameraObject(
    VirtualCameraType type) const {
    const auto found =
        std::find_if(_virtualCameraObjects.begin(), _virtualCameraObjects.end(),
                     [type](const VirtualCameraObject& entry) {
                         return entry.CameraType() == type && entry.CameraBase() != nullptr;
                     });
    // The pointer leads into the vector, so a later join, which may erase or move entries, can
    // leave it dangling.
    return found != _virtualCameraObjects.end() ? &*found : nullptr;
}

}  // namespace MyManager::GameElement::Camera::Virtual
