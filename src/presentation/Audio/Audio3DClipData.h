#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroupId.h"

namespace MyManager::GameElement::Audio {

// One positional sound: its clip, level, pitch and loop, and optionally its own playback group
// and hearing distances (otherwise the pool's defaults).
struct Audio3DClipData {
    std::shared_ptr<const Engine::Audio::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool changeMixerGroup = false;
    Engine::Audio::AudioGroupId audioMixerGroup = Engine::Audio::AudioGroupId::FX;
    bool changeDistance = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

}  // namespace MyManager::GameElement::Audio
