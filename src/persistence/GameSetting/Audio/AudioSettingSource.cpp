/*
 * Forwards the audio manager's questions to the settings manager and its live record, holding no
 * data of its own. The events are static members, so the returned references don't depend on a
 * manager being registered. The two voice channels aren't passed on.
 */
#include "persistence/GameSetting/Audio/AudioSettingSource.h"

#include "persistence/GameSetting/Audio/AudioSettingManager.h"

namespace MyManager::GameSetting::Audio {

bool AudioSettingSource::IsInitialized() const {
    return AudioSettingManager::IsInitialized();
}

AudioChannelSettings AudioSettingSource::ChannelSettings() const {
    const auto data = AudioSettingData::Instance();
    // Without a record the caller gets the struct's defaults, every switch on at full volume.
    if (!data) {
        return {};
    }
    // Values are matched by position, so this order must follow the field order of
    // AudioChannelSettings.
    return {data->_isEnable_MasterAudio, data->_volume_MasterAudio, data->_isEnable_BGM,
            data->_volume_BGM,           data->_isEnable_SFXUI,     data->_volume_SFXUI,
            data->_isEnable_SFXGameplay, data->_volume_SFXGameplay};
}

Engine::Event<>& AudioSettingSource::OnChangeVolume_MasterAudio() {
    return AudioSettingManager::OnChangeVolume_MasterAudio;
}
Engine::Event<>& AudioSettingSource::OnChangeVolume_BMGAudio() {
    return AudioSettingManager::OnChangeVolume_BMGAudio;
}
Engine::Event<>& AudioSettingSource::OnChangeVolume_SFXUIAudio() {
    return AudioSettingManager::OnChangeVolume_SFXUIAudio;
}
Engine::Event<>& AudioSettingSource::OnChangeVolume_SFXGameplayAudio() {
    return AudioSettingManager::OnChangeVolume_SFXGameplayAudio;
}

}  // namespace MyManager::GameSetting::Audio
