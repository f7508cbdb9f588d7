#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"

namespace MyManager::GameElement::Audio {

// One sound of an audio asset: its clip, playback group, volume, pitch and loop.
using AudioClipData = Engine::Audio::SoundBank::Entry;

// A set of sounds by key ("Car Select", "Background 1", ...), as a mode, a panel or the game
// as a whole carries them. Sounds are looked up by key when played.
class AudioAsset {
  public:
    void Add(std::string key, AudioClipData data);
    // The entry, or null when the key is not there.
    const AudioClipData* GetAudioClipData(std::string_view key) const;
    // The entry's clip, or null.
    std::shared_ptr<const Engine::Audio::AudioClip> GetAudioClip(std::string_view key) const;
    std::size_t Count() const { return bank_.Size(); }

    // Every sound and music loop the game synthesises, at the output's sample rate.
    static std::shared_ptr<AudioAsset> GameSounds(int sampleRate);

  private:
    Engine::Audio::SoundBank bank_;
};

}  // namespace MyManager::GameElement::Audio
