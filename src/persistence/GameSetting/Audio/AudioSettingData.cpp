/*
 * Repairs the six channel volumes of a loaded record: 1.7 becomes 1, -0.2 becomes 0. The switches
 * and the quality aren't checked here; ChangeQuality has its own branch for an unknown quality.
 */
#include "persistence/GameSetting/Audio/AudioSettingData.h"

#include "platform/engine/FieldRange.h"

namespace MyManager::GameSetting::Audio {

void AudioSettingData::OnAfterDeserialize() {
    using Engine::Json::KeepInRange;
    KeepInRange("_volume_MasterAudio", _volume_MasterAudio, 0.0f, 1.0f, 1.0f);
    KeepInRange("_volume_BGM", _volume_BGM, 0.0f, 1.0f, 1.0f);
    KeepInRange("_volume_SFXUI", _volume_SFXUI, 0.0f, 1.0f, 1.0f);
    KeepInRange("_volume_SFXGameplay", _volume_SFXGameplay, 0.0f, 1.0f, 1.0f);
    KeepInRange("_volume_VoiceIn", _volume_VoiceIn, 0.0f, 1.0f, 1.0f);
    KeepInRange("_volume_VoiceOut", _volume_VoiceOut, 0.0f, 1.0f, 1.0f);
}

}  // namespace MyManager::GameSetting::Audio
