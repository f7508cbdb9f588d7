#include "presentation/Camera/VirtualCameraShake.h"

#include "platform/engine/Time.h"

namespace MyManager::GameElement::Camera::Virtual {

void VirtualCameraShake::LateAwake() {
    if (!noise_.Attach(*this, "VirtualCameraShake")) {
        // Without a camera to shake this one stands down, so that another can take its place.
        SetInstance(nullptr);
    }
    noise_.Timing() = NoiseShake(_indensityMax, _shakeTimeMax);
    SetEnabled(false);
}

void VirtualCameraShake::OnDestroy() {
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

void VirtualCameraShake::ShakeCamera(float indensity, float time) {
    // The caps are scene values and may have changed since the camera woke.
    noise_.Timing()._indensityMax = _indensityMax;
    noise_.Timing()._shakeTimeMax = _shakeTimeMax;
    if (noise_.Shake(indensity, time)) {
        SetEnabled(noise_.Timing().IsShaking());
    }
}

void VirtualCameraShake::Update() {
    if (!noise_.Advance(Engine::Time::deltaTime())) {
        SetEnabled(false);
    }
}

}  // namespace MyManager::GameElement::Camera::Virtual
