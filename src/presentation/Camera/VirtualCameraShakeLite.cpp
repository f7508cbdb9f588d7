#include "presentation/Camera/VirtualCameraShakeLite.h"

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MyManager::GameElement::Camera::Virtual {

void VirtualCameraShakeLite::LateAwake() {
    virtualCamera_ = GetComponent<Engine::VirtualCamera>();
    noise_ = GetComponent<Engine::CameraNoise>();
    if (!virtualCamera_ || !noise_) {
        // Without a camera to shake this one stands down, so that another can take its place.
        Engine::Debug::Diagnostic("VirtualCameraShakeLite: no virtual camera with a noise on " +
                                  gameObject()->name());
        SetInstance(nullptr);
    } else {
        noise_->amplitudeGain = 0.0f;
    }
    shake_ = NoiseShake();
    SetEnabled(false);
}

void VirtualCameraShakeLite::OnDestroy() {
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

float VirtualCameraShakeLite::NoiseGain() const {
    return noise_ ? noise_->amplitudeGain : 0.0f;
}

void VirtualCameraShakeLite::ShakeCamera(float indensity, float time) {
    if (!noise_) {
        return;
    }

    noise_->amplitudeGain = shake_.Shake(indensity, time);
    SetEnabled(shake_.IsShaking());
    Engine::FrameDemand::RequestFrame();
}

void VirtualCameraShakeLite::Update() {
    const float gain = shake_.Advance(Engine::Time::deltaTime());
    if (noise_) {
        noise_->amplitudeGain = gain;
    }
    if (!shake_.IsShaking()) {
        SetEnabled(false);
    }
    // The wobble moves every frame, and the frame after the end puts the camera back.
    Engine::FrameDemand::RequestFrame();
}

}  // namespace MyManager::GameElement::Camera::Virtual
