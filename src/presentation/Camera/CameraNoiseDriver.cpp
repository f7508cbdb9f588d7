/*
 * Carries the gain computed by the shake timing over to the camera's noise component. Attach comes
 * first, since Shake refuses without a noise; after that Shake starts the wobble and Advance must
 * run each frame until it returns false.
 */
#include "presentation/Camera/CameraNoiseDriver.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"

namespace MyManager::GameElement::Camera::Virtual {

bool CameraNoiseDriver::Attach(const Engine::Component& owner, const std::string& who) {
    virtualCamera_ = owner.GetComponent<Engine::VirtualCamera>();
    noise_ = owner.GetComponent<Engine::CameraNoise>();
    if (!virtualCamera_ || !noise_) {
        Engine::Debug::Diagnostic(who + ": no virtual camera with a noise on " +
                                  owner.gameObject()->name());
        return false;
    }
    // Whatever gain the scene set is cleared, so the noise stays quiet until the first Shake.
    noise_->amplitudeGain = 0.0f;
    return true;
}

float CameraNoiseDriver::Gain() const {
    return noise_ ? noise_->amplitudeGain : 0.0f;
}

bool CameraNoiseDriver::Shake(float indensity, float time) {
    if (!noise_) {
        return false;
    }
    noise_->amplitudeGain = shake_.Shake(indensity, time);
    Engine::FrameDemand::RequestFrame();
    return true;
}

bool CameraNoiseDriver::Advance(float deltaTime) {
    const float gain = shake_.Advance(deltaTime);
    // The timing runs down even when the noise is gone, so the caller still gets its false and can
    // stop.
    if (noise_) {
        noise_->amplitudeGain = gain;
    }
    // The wobble moves every frame, and the frame after the end puts the camera back.
    Engine::FrameDemand::RequestFrame();
    return shake_.IsShaking();
}

}  // namespace MyManager::GameElement::Camera::Virtual
