#pragma once

#include <array>
#include <cstdint>

namespace Engine::Audio {

// The playback groups the game addresses: music, game sounds, interface sounds, ambience. The
// numbers are the ones the game's audio assets store.
enum class AudioGroupId : std::int32_t {
    Ambient = 0,
    FX = 3,
    Music = 4,
    UI = 6,
};

inline constexpr std::array<AudioGroupId, 4> kAudioGroups{AudioGroupId::Ambient, AudioGroupId::FX,
                                                          AudioGroupId::Music, AudioGroupId::UI};

// Dense index 0..3 of a group, for per-group tables.
constexpr int GroupIndex(AudioGroupId group) {
    switch (group) {
        case AudioGroupId::Ambient:
            return 0;
        case AudioGroupId::FX:
            return 1;
        case AudioGroupId::Music:
            return 2;
        case AudioGroupId::UI:
            return 3;
    }
    return 1;
}

}  // namespace Engine::Audio
