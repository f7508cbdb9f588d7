/*
 * Moves the one object from whose position the positional sounds measure their distance. Following
 * copies a node's world position and rotation, once at the call and again in each LateUpdate while
 * the flag is set. The methods that place it by hand clear the flag, otherwise the next LateUpdate
 * would overwrite what they set.
 */
#include "presentation/Audio/AudioListenerFollower.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MyManager::GameElement::Audio {

Engine::Vector3 AudioListenerFollower::ListenerPosition() {
    AudioListenerFollower* listener = Instance();
    return listener ? listener->transform()->position() : Engine::Vector3::zero();
}

// A null node ends following and leaves the listener where it is.
void AudioListenerFollower::Follow(Engine::Transform* trans) {
    _followingTrans = trans;
    _isFollowing = trans != nullptr;
    CopyFollowed();
}

void AudioListenerFollower::CopyFollowed() {
    Engine::Transform* followed = _followingTrans.Get();
    if (followed == nullptr) {
        _isFollowing = false;
        return;
    }
    transform()->SetPosition(followed->position());
    transform()->SetEulerAngles(followed->eulerAngles());
}

void AudioListenerFollower::LateUpdate() {
    if (_isFollowing) {
        CopyFollowed();
    }
}

void AudioListenerFollower::SetPosition(Engine::Vector3 pos) {
    _isFollowing = false;
    transform()->SetLocalPosition(pos);
    transform()->SetLocalEulerAngles(Engine::Vector3::zero());
}

void AudioListenerFollower::SetPositionForward(Engine::Vector3 pos, Engine::Vector3 forward) {
    _isFollowing = false;
    transform()->SetLocalPosition(pos);
    // Only x and y count: forward (0, 1) gives 90 degrees, (-1, 0) gives 180 and a zero vector
    // gives 0.
    const float angle = std::atan2(forward.y, forward.x) * Engine::Mathf::Rad2Deg;
    transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void AudioListenerFollower::SetPositionRotation(Engine::Vector3 pos, Engine::Vector3 eulerAngles) {
    _isFollowing = false;
    transform()->SetLocalPosition(pos);
    transform()->SetEulerAngles(eulerAngles);
}

void AudioListenerFollower::ResetFollower() {
    _isFollowing = false;
    transform()->SetLocalPosition(Engine::Vector3::zero());
    transform()->SetLocalEulerAngles(Engine::Vector3::zero());
}

}  // namespace MyManager::GameElement::Audio
