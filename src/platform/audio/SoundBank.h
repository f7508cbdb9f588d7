#pragma once

#include <functional>
#include <future>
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
// volume, pitch and loop. A key that is not there warns once and plays nothing. A sound can be
// registered while it is still being made (on another thread): it is waited for only when it
// is first looked up, so the game does not wait for sounds it has not asked for yet. The bank
// itself belongs to the main thread.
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
    // Adds or replaces a key whose entry is still being made; an entry without a clip (a
    // sound that could not be made) counts as not there.
    void RegisterPending(std::string key, std::shared_future<Entry> entry);
    // Whether every sound registered while being made is there by now (none is waited for).
    bool AllReady() const;
    // The entry, or null (without a warning) when the key is not there.
    const Entry* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return entries_.size() + pending_.size(); }

    SourceId Play(AudioMixer& mixer, std::string_view key);
    SourceId Crossfade(AudioMixer& mixer, std::string_view key, double seconds);
    // Stops every source playing the key's clip.
    void Stop(AudioMixer& mixer, std::string_view key);

  private:
    const Entry* Lookup(std::string_view key);

    WarningSink warn_;
    // Lookups move pending entries in once they are made, hence mutable.
    mutable std::map<std::string, Entry, std::less<>> entries_;
    mutable std::map<std::string, std::shared_future<Entry>, std::less<>> pending_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine::Audio
