#include "presentation/Camera/VirtualCameraShake.h"

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MyManager::GameElement::Camera::Virtual {

void VirtualCameraShake::LateAwake() {
    virtualCamera_ = GetComponent<Engine::VirtualCamera>();
    noise_ = GetComponent<Engine::CameraNoise>();
    if (!virtualCamera_ || !noise_) {
        // Without a camera to shake this one stands down, so that another can take its place.
        Engine::Debug::Diagnostic("VirtualCameraShake: no virtual camera with a noise on " +
                                  gameObject()->name());
        SetInstance(nullptr);
    } else {
        noise_->amplitudeGain = 0.0f;
    }
    shake_ = NoiseShake(_indensityMax, _shakeTimeMax);
    SetEnabled(false);
}

void VirtualCameraShake::OnDestroy() {
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

float VirtualCameraShake::NoiseGain() const {
    return noise_ ? noise_->amplitudeGain : 0.0f;
}

void VirtualCameraShake::ShakeCamera(float indensity, float time) {
    if (!noise_) {
        return;
    }
    shake_._indensityMax = _indensityMax;
    shake_._shakeTimeMax = _shakeTimeMax;
    noise_->amplitudeGain = shake_.Shake(indensity, time);
    SetEnabled(shake_.IsShaking());
    Engine::FrameDemand::RequestFrame();
}

void VirtualCameraShake::Update() {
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
