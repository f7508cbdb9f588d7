/*
 * Runs a pooled effect through its cycle of hidden, shown and hidden again. Initialized hides a
 * new instance; a caller then uses Setup, ActiveEffect and PlayPSEffect in that order. Update
 * counts the time down and ends in DeactiveEffect, or moves the effect along with the node it
 * follows. The manager reads _isActive to tell which instances are free.
 */
#include "presentation/Effect/EffectObject.h"

#include <cmath>

#include "persistence/GameSetting/Graphic/GraphicSettingData.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MyManager::GameElement::Effect {

bool EffectObject::IsHDQuality() {
    const auto graphics = GameSetting::Graphic::GraphicSettingData::Instance();
    return graphics == nullptr || graphics->_isHDQuality;
}

void EffectObject::Initialized() {
    // Stays null for a template without particles; PlayPSEffect and StopPSEffect then do nothing.
    _particleSystem = GetComponentInChildren<Engine::ParticleEmitter>(true);
    _isActive = false;
    _isFollowing = false;
    _followTrans = nullptr;
    _deactiveTime_Cd = _deactiveTime;
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    gameObject()->SetActive(false);
}

void EffectObject::DeactiveEffect() {
    // From here on the pool may hand this instance out again, so the followed node and the
    // countdown are reset too.
    _isActive = false;
    _isFollowing = false;
    _followTrans = nullptr;
    _deactiveTime_Cd = _deactiveTime;
    StopPSEffect();
    gameObject()->SetActive(false);
}

void EffectObject::ActiveEffect() {
    if (_isOnlyHDQuality && !IsHDQuality()) {
        return;
    }
    _isActive = true;
    // Showing an effect that is already shown, as with a recycled one, starts its full time again.
    _deactiveTime_Cd = _deactiveTime;
    gameObject()->SetActive(true);
    Engine::FrameDemand::RequestFrame();
}

void EffectObject::Setup(Engine::Vector3 pos) {
    transform()->SetLocalPosition(pos);
}

void EffectObject::Setup(Engine::Vector3 pos, Engine::Vector3 forward) {
    transform()->SetLocalPosition(pos);
    // A zero direction has no angle, so the rotation stays as it was. The direction (0, 1) gives
    // 90 degrees.
    if (forward.x != 0.0f || forward.y != 0.0f) {
        transform()->SetLocalEulerAngles(
            {0.0f, 0.0f, std::atan2(forward.y, forward.x) * Engine::Mathf::Rad2Deg});
    }
}

void EffectObject::Setup(Engine::Transform* followTrans, bool rotate) {
    _followTrans = followTrans;
    _isFollowing = followTrans != nullptr;
    _isRotate = rotate;
    // Moves at once instead of waiting for the next Update. A null node ends the following and
    // leaves the position alone.
    FollowNow();
}

void EffectObject::PlayPSEffect() {
    if (Engine::ParticleEmitter* particles = _particleSystem.Get()) {
        particles->Clear();
        particles->Play();
    }
}

void EffectObject::StopPSEffect() {
    if (Engine::ParticleEmitter* particles = _particleSystem.Get()) {
        particles->Clear();
    }
}

void EffectObject::FollowNow() {
    const Engine::Transform* followed = _followTrans.Get();
    // If the followed node is gone, the effect stays at its last place until it is hidden.
    if (!_isFollowing || followed == nullptr) {
        return;
    }
    transform()->SetLocalPosition(followed->position());
    if (_isRotate) {
        transform()->SetLocalEulerAngles(followed->eulerAngles());
    }
}

void EffectObject::Update() {
    if (_isEnable_AutoDeactive) {
        // With 1 second and frames of 0.25 the countdown reaches 0 on the fourth frame, which
        // hides the effect.
        _deactiveTime_Cd -= Engine::Time::deltaTime();
        if (_deactiveTime_Cd <= 0.0f) {
            DeactiveEffect();
            return;
        }
        // The host may sleep between frames; the hide must still come on time.
        Engine::FrameDemand::RequestFrameIn(_deactiveTime_Cd);
    }
    FollowNow();
}

}  // namespace MyManager::GameElement::Effect
