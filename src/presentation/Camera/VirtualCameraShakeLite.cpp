#include "presentation/Camera/VirtualCameraShakeLite.h"

#include "platform/engine/Time.h"

namespace MyManager::GameElement::Camera::Virtual {

void VirtualCameraShakeLite::LateAwake() {
    if (!noise_.Attach(*this, "VirtualCameraShakeLite")) {
        // Without a camera to shake this one stands down, so that another can take its place.
        SetInstance(nullptr);
    }
    noise_.Timing() = NoiseShake();
    SetEnabled(false);
}

void VirtualCameraShakeLite::OnDestroy() {
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

void VirtualCameraShakeLite::ShakeCamera(float indensity, float time) {
    if (noise_.Shake(indensity, time)) {
        SetEnabled(noise_.Timing().IsShaking());
    }
}

void VirtualCameraShakeLite::Update() {
    if (!noise_.Advance(Engine::Time::deltaTime())) {
        SetEnabled(false);
    }
}

}  // namespace MyManager::GameElement::Camera::Virtual
