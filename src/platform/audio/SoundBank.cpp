/*
 * Keeps finished sounds in one map and sounds still being made in another, a key being in at most
 * one of them. Play, Crossfade and Stop go through Lookup, which adds the one-time warning to
 * Find. Find moves a pending entry over, waiting for it if need be, so even Stop can wait.
 */
#include "platform/audio/SoundBank.h"

#include <chrono>

namespace Engine::Audio {

void SoundBank::Register(std::string key, Entry entry) {
    warned_.erase(key);
    if (const auto pending = pending_.find(key); pending != pending_.end()) {
        pending_.erase(pending);
    }
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

void SoundBank::RegisterPending(std::string key, std::shared_future<Entry> entry) {
    warned_.erase(key);
    if (const auto made = entries_.find(key); made != entries_.end()) {
        // Keeps the key out of both maps at once, so Size counts it once. A pointer that Find gave
        // to the old entry is dead from here on.
        entries_.erase(made);
    }
    pending_.insert_or_assign(std::move(key), std::move(entry));
}

bool SoundBank::AllReady() const {
    for (const auto& [key, entry] : pending_) {
        if (entry.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
    }
    return true;
}

const SoundBank::Entry* SoundBank::Find(std::string_view key) const {
    if (const auto pending = pending_.find(key); pending != pending_.end()) {
        // Asked for before it was made: this is the one wait.
        Entry made;
        try {
            made = pending->second.get();
        } catch (...) {
            made = {};  // a sound that failed to be made is not there, like any missing one
        }
        // A failed entry is moved over too, without its clip, so later lookups return null at once
        // and get() is not called again.
        pending_.erase(pending);
        entries_.insert_or_assign(std::string(key), std::move(made));
    }
    const auto found = entries_.find(key);
    return found == entries_.end() || found->second.clip == nullptr ? nullptr : &found->second;
}

const SoundBank::Entry* SoundBank::Lookup(std::string_view key) {
    const Entry* entry = Find(key);
    // emplace reports true only for a key not yet in the set, so repeats stay quiet until the key
    // is registered again.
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
