/*
 * Places a pooled sound in the world and keeps its volume and pan in step with the listener. Play
 * sets the position first, then Start computes the opening level and pan from it and gets a source
 * id from the mixer. Each Update of a busy source then either releases it, when the mixer no
 * longer plays that id, or moves it with its node and sends fresh values. Release is the single
 * way back to the pool, also for a failed start, which callers detect through IsFree.
 */
#include "presentation/Audio/Audio3DSource.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "presentation/Audio/AudioListenerFollower.h"
#include "presentation/Audio/AudioManager.h"

namespace MyManager::GameElement::Audio {
namespace {

Engine::Audio::AudioMixer* Mixer() {
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->audioMixer() : nullptr;
}

void DebugWarning(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning(message);
    }
}

}  // namespace

Audio3DSource::Audio3DSource(int index, float minDistance, float maxDistance,
                             Engine::Audio::AudioGroupId defaultGroup)
    : _index(index),
      _minDistance(minDistance),
      _maxDistance(maxDistance),
      defaultGroup_(defaultGroup),
      group_(defaultGroup),
      minDistance_(minDistance),
      maxDistance_(maxDistance) {}

void Audio3DSource::Play(const Audio3DClipData& data, Engine::Vector3 position) {
    _isFollowing = false;
    gameObject()->SetActive(true);
    transform()->SetPosition(position);
    Start(data);
}

void Audio3DSource::Play(const Audio3DClipData& data, Engine::Transform* follow,
                         Engine::Vector3 offset) {
    gameObject()->SetActive(true);
    if (follow == nullptr) {
        DebugWarning("Audio3DSource " + std::to_string(_index) + " : followingTrans == null");
        Release();
        return;
    }
    _isFollowing = true;
    _followTrans = follow;
    _followOffset = offset;
    // The position must be current before Start, which derives loudness and pan from it.
    Follow();
    Start(data);
}

bool Audio3DSource::Start(const Audio3DClipData& data) {
    _isFree = false;
    Engine::Audio::AudioMixer* mixer = Mixer();
    if (!data.clip || mixer == nullptr) {
        DebugWarning("Audio3DSource " + std::to_string(_index) + " : clip == null");
        Release();
        return false;
    }
    // Without the flags, group and distances stay as the constructor or the last Release left
    // them: the pool's defaults.
    if (data.changeMixerGroup) {
        group_ = data.audioMixerGroup;
    }
    if (data.changeDistance) {
        minDistance_ = data.minDistance;
        maxDistance_ = data.maxDistance;
    }
    volume_ = data.volume;
    Engine::Audio::PlayOptions options;
    options.volume = volume_ * Loudness();
    options.pitch = data.pitch;
    options.loop = data.loop;
    options.pan = Pan();
    source_ = mixer->Play(data.clip, group_, options);
    return true;
}

void Audio3DSource::Release() {
    if (Engine::Audio::AudioMixer* mixer = Mixer(); mixer != nullptr && source_) {
        mixer->Stop(source_);
    }
    source_ = Engine::Audio::kNoSource;
    _isFree = true;
    _isFollowing = false;
    _followTrans = {};
    _followOffset = Engine::Vector3::zero();
    group_ = defaultGroup_;
    minDistance_ = _minDistance;
    maxDistance_ = _maxDistance;
    gameObject()->SetActive(false);  // hidden until the pool hands it out again
}

void Audio3DSource::Follow() {
    if (Engine::Transform* followed = _followTrans.Get()) {
        // The offset is added along world axes and does not turn with the node.
        transform()->SetPosition(followed->position() + _followOffset);
    } else {
        _isFollowing = false;  // the node went: the sound stays where it last was
    }
}

// With a minimum of 2 and a maximum of 500, distance 8 gives 2 / 8 = 0.25, distance 1 gives 1 and
// distance 501 gives 0. The floor of 0.001 keeps a zero minimum from silencing every distance but
// 0.
float Audio3DSource::Loudness() const {
    const float distance = Engine::Vector3::Distance(transform()->position(),
                                                     AudioListenerFollower::ListenerPosition());
    if (distance > maxDistance_) {
        return 0.0f;
    }
    const float near = std::max(minDistance_, 1e-3f);
    return distance <= near ? 1.0f : near / distance;
}

// Uses just the world x difference, not the listener's rotation: with a maximum of 500, a source
// 250 further along x gives 0.5, and the clamp holds anything past the maximum at 1 or -1.
float Audio3DSource::Pan() const {
    const float dx = transform()->position().x - AudioListenerFollower::ListenerPosition().x;
    return Engine::Mathf::Clamp(dx / std::max(maxDistance_, 1e-3f), -1.0f, 1.0f);
}

void Audio3DSource::Spatialise() {
    Engine::Audio::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    mixer->SetSourceVolume(source_, volume_ * Loudness());
    mixer->SetSourcePan(source_, Pan());
}

void Audio3DSource::Update() {
    if (_isFree) {
        return;
    }
    Engine::Audio::AudioMixer* mixer = Mixer();
    if (mixer == nullptr || !mixer->IsPlaying(source_)) {
        Release();
        return;
    }
    if (_isFollowing) {
        Follow();
    }
    Spatialise();
}

}  // namespace MyManager::GameElement::Audio
