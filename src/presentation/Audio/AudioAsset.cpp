/*
 * Wraps a sound bank so that callers look up whole entries or just their clips by key, and can get
 * one already filled with the game's sounds.
 */
#include "presentation/Audio/AudioAsset.h"

#include "platform/audio/GameSounds.h"

namespace MyManager::GameElement::Audio {

void AudioAsset::Add(std::string key, AudioClipData data) {
    bank_.Register(std::move(key), std::move(data));
}

const AudioClipData* AudioAsset::GetAudioClipData(std::string_view key) const {
    return bank_.Find(key);
}

std::shared_ptr<const Engine::Audio::AudioClip> AudioAsset::GetAudioClip(
    std::string_view key) const {
    const AudioClipData* data = bank_.Find(key);
    // Null both for an unknown key and for an entry without a clip.
    return data ? data->clip : nullptr;
}

std::shared_ptr<AudioAsset> AudioAsset::GameSounds(int sampleRate) {
    auto asset = std::make_shared<AudioAsset>();
    Engine::Audio::GameSounds::RegisterAll(asset->bank_, sampleRate);
    return asset;
}

}  // namespace MyManager::GameElement::Audio
