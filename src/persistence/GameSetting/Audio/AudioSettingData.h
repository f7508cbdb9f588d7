#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameSetting::Audio {

// Output configuration the player's device uses.
enum class Audio_Quality : std::int32_t { Default = 0, Low = 1, Medium = 2, High = 3 };

// The audio part of the settings record: the output configuration and, per channel, a switch
// and a volume (written switch then volume, channel by channel).
class AudioSettingData {
  public:
    // The audio settings manager's live record (null before it has started).
    static std::shared_ptr<AudioSettingData> Instance();

    // Every switch on, every volume full, default output.
    void ResetData() { *this = AudioSettingData{}; }
    // A saved volume outside 0 to 1 comes back to the nearest end of it (one that is no number
    // at all to full volume), with a warning naming the channel.
    void OnAfterDeserialize();

    Audio_Quality _audio_Quality = Audio_Quality::Default;
    bool _isEnable_MasterAudio = true;
    float _volume_MasterAudio = 1.0f;
    bool _isEnable_BGM = true;
    float _volume_BGM = 1.0f;
    bool _isEnable_SFXUI = true;
    float _volume_SFXUI = 1.0f;
    bool _isEnable_SFXGameplay = true;
    float _volume_SFXGameplay = 1.0f;
    bool _isEnable_VoiceIn = true;
    float _volume_VoiceIn = 1.0f;
    bool _isEnable_VoiceOut = true;
    float _volume_VoiceOut = 1.0f;

    LOTRIX_RECORD_FIELDS(_audio_Quality, _isEnable_MasterAudio, _volume_MasterAudio, _isEnable_BGM,
                         _volume_BGM, _isEnable_SFXUI, _volume_SFXUI, _isEnable_SFXGameplay,
                         _volume_SFXGameplay, _isEnable_VoiceIn, _volume_VoiceIn,
                         _isEnable_VoiceOut, _volume_VoiceOut)
};

}  // namespace MyManager::GameSetting::Audio
