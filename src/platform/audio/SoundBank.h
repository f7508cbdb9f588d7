#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroupId.h"
#include "platform/audio/AudioMixer.h"

namespace Engine::Audio {

// The game's sounds by key ("Car Select", "Background 1", ...): each with its clip, group,
// volume, pitch and loop. A key that is not there warns once and plays nothing.
class SoundBank {
  public:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        AudioGroupId group = AudioGroupId::FX;
        double volume = 1.0;
        double pitch = 1.0;
        bool loop = false;
    };
    using WarningSink = std::function<void(std::string_view)>;

    explicit SoundBank(WarningSink warn = {}) : warn_(std::move(warn)) {}

    // Adds or replaces a key.
    void Register(std::string key, Entry entry);
    // The entry, or null (without a warning) when the key is not there.
    const Entry* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return entries_.size(); }

    SourceId Play(AudioMixer& mixer, std::string_view key);
    SourceId Crossfade(AudioMixer& mixer, std::string_view key, double seconds);
    // Stops every source playing the key's clip.
    void Stop(AudioMixer& mixer, std::string_view key);

  private:
    const Entry* Lookup(std::string_view key);

    WarningSink warn_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine::Audio
