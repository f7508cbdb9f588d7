#include "platform/audio/SoundBank.h"

namespace Engine::Audio {

void SoundBank::Register(std::string key, Entry entry) {
    warned_.erase(key);
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

const SoundBank::Entry* SoundBank::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() || found->second.clip == nullptr ? nullptr : &found->second;
}

const SoundBank::Entry* SoundBank::Lookup(std::string_view key) {
    const Entry* entry = Find(key);
    if (entry == nullptr && warned_.emplace(key).second && warn_) {
        warn_("no sound for key \"" + std::string(key) + "\"");
    }
    return entry;
}

SourceId SoundBank::Play(AudioMixer& mixer, std::string_view key) {
    const Entry* e = Lookup(key);
    if (e == nullptr) {
        return kNoSource;
    }
    return mixer.Play(e->clip, e->group, {e->volume, e->pitch, e->loop, 0.0, 0.0});
}

SourceId SoundBank::Crossfade(AudioMixer& mixer, std::string_view key, double seconds) {
    const Entry* e = Lookup(key);
    if (e == nullptr) {
        return kNoSource;
    }
    return mixer.Crossfade(e->clip, e->group, seconds, {e->volume, e->pitch, e->loop, 0.0, 0.0});
}

void SoundBank::Stop(AudioMixer& mixer, std::string_view key) {
    if (const Entry* e = Lookup(key)) {
        mixer.StopClip(*e->clip);
    }
}

}  // namespace Engine::Audio
