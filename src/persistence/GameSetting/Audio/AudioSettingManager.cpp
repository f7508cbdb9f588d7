/*
 * Connects the saved audio settings to the engine's output and to whoever listens for changes.
 * LateAwake captures the device configuration and registers the source, and LateStart then takes
 * the audio record, which needs the settings record to exist already. From then on, ChangeQuality
 * turns the stored quality into an engine configuration, and the volume setters edit the shared
 * record through ChangeChannel. Both raise an event after the new values are in place, so
 * listeners can read them back.
 */
#include "persistence/GameSetting/Audio/AudioSettingManager.h"

#include <algorithm>

#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameSetting::Audio {

std::shared_ptr<AudioSettingData> AudioSettingData::Instance() {
    auto* manager = AudioSettingManager::Instance();
    return manager != nullptr ? manager->LiveData() : nullptr;
}

void AudioSettingManager::LateAwake() {
    _default_AudioConfiguration = Engine::AudioSettings::GetConfiguration();
    // The three presets take over the device's rate, so choosing a quality changes the block size
    // and voice count but not the sample rate.
    const int deviceRate = _default_AudioConfiguration.sampleRate;
    _low_audioConfiguration.sampleRate = deviceRate;
    _medium_audioConfiguration.sampleRate = deviceRate;
    _high_audioConfiguration.sampleRate = deviceRate;
    _isInitialized = false;
    // Registering raises CurrentChanged, so _isInitialized is cleared first and a listener asking
    // at that moment sees a manager that hasn't started.
    IAudioSettingSource::SetCurrent(&source_);
    sourceRegistered_ = true;
}

AudioSettingManager::~AudioSettingManager() {
    if (sourceRegistered_) {
        // Clears the registration only if this source is still the current one, so a manager
        // registered later keeps its own.
        IAudioSettingSource::ClearCurrent(&source_);
    }
}

void AudioSettingManager::LateStart() {
    const auto settings = GameSettingData::Instance();
    if (!settings) {
        Engine::Debug::LogError("gameSettingData == null");
        return;
    }
    // The pointer is shared with the settings record, so channel changes land directly in the data
    // that record holds. A newly created part is attached to it for the same reason.
    _audioSettingData = settings->_audioSettingData;
    if (!_audioSettingData) {
        _audioSettingData = std::make_shared<AudioSettingData>();
        settings->_audioSettingData = _audioSettingData;
        _audioSettingData->ResetData();
    }
    // The output is set up before the volumes are announced. _isInitialized turns true after the
    // last event, so a listener asking during these events still gets false.
    ChangeQuality();
    OnChangeVolume_MasterAudio.Raise();
    OnChangeVolume_BMGAudio.Raise();
    OnChangeVolume_SFXUIAudio.Raise();
    OnChangeVolume_SFXGameplayAudio.Raise();
    OnChangeVolume_VoiceInAudio.Raise();
    OnChangeVolume_VoiceOutAudio.Raise();
    _isInitialized = true;
}

bool AudioSettingManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void AudioSettingManager::ChangeQuality() {
    if (!_audioSettingData) {
        return;
    }
    AppliedOutput output;
    int bufferSize = 0;
    // Scales the device's block size by the preset's gain and drops the fraction. With a default
    // of 1024, a gain of 2.0 gives 2048 and 0.5 gives 512.
    const auto pick = [&](const AudioConfiguration& configuration) {
        output.engine.speakerMode = configuration.speakerMode;
        output.engine.sampleRate = configuration.sampleRate;
        output.numRealVoices = configuration.numRealVoices;
        bufferSize =
            static_cast<int>(configuration.dspBufferSize_Gain *
                             static_cast<float>(_default_AudioConfiguration.dspBufferSize));
    };
    switch (_audioSettingData->_audio_Quality) {
        case Audio_Quality::Default:
            output.engine = _default_AudioConfiguration;
            output.numRealVoices = kDefaultRealVoices;
            bufferSize = _default_AudioConfiguration.dspBufferSize;
            break;
        case Audio_Quality::Low:
            pick(_low_audioConfiguration);
            break;
        case Audio_Quality::Medium:
            pick(_medium_audioConfiguration);
            break;
        case Audio_Quality::High:
            pick(_high_audioConfiguration);
            break;
        default:
            // An unknown quality (a damaged settings file) gives no configuration at all.
            output.engine.sampleRate = 0;
            break;
    }
    // The limits also cover the unknown quality, where a block size of 0 becomes 32 and a voice
    // count of 0 becomes 1.
    output.engine.dspBufferSize = std::clamp(bufferSize, 32, 8192);
    output.numRealVoices = std::clamp(output.numRealVoices, 1, 512);
    output.numVirtualVoices = output.numRealVoices;
    // Stored before the engine answers, so LastApplied shows the requested output even if Reset
    // refuses it; OnChangeQuality is raised in that case too.
    lastApplied_ = output;
    if (!Engine::AudioSettings::Reset(output.engine)) {
        Engine::Debug::LogWarning("AudioSettings.Reset: the output configuration was refused");
    }
    OnChangeQuality.Raise();
}

// The member pointers select which switch and volume to edit, so the six channels share one rule.
// A volume of 0.3 stores on and 0.3, while 0 stores off and 0, and the earlier volume isn't
// remembered. Other values are stored as passed, and nothing is written to disk here.
void AudioSettingManager::ChangeChannel(bool AudioSettingData::*isEnable,
                                        float AudioSettingData::*value, float volume,
                                        const Engine::Event<>& changed) {
    if (Instance() == nullptr || !Instance()->_audioSettingData) {
        return;
    }
    AudioSettingData& data = *Instance()->_audioSettingData;
    if (volume == 0.0f) {
        data.*isEnable = false;
        data.*value = 0.0f;
    } else {
        data.*isEnable = true;
        data.*value = volume;
    }
    changed.Raise();
}

void AudioSettingManager::ChangeVolume_MasterAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_MasterAudio, &AudioSettingData::_volume_MasterAudio,
                  volume, OnChangeVolume_MasterAudio);
}
void AudioSettingManager::ChangeVolume_BGMAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_BGM, &AudioSettingData::_volume_BGM, volume,
                  OnChangeVolume_BMGAudio);
}
void AudioSettingManager::ChangeVolume_SFXUIAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_SFXUI, &AudioSettingData::_volume_SFXUI, volume,
                  OnChangeVolume_SFXUIAudio);
}
void AudioSettingManager::ChangeVolume_SFXGameplayAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_SFXGameplay, &AudioSettingData::_volume_SFXGameplay,
                  volume, OnChangeVolume_SFXGameplayAudio);
}
void AudioSettingManager::ChangeVolume_VoiceInAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_VoiceIn, &AudioSettingData::_volume_VoiceIn, volume,
                  OnChangeVolume_VoiceInAudio);
}
void AudioSettingManager::ChangeVolume_VoiceOutAudio(float volume) {
    ChangeChannel(&AudioSettingData::_isEnable_VoiceOut, &AudioSettingData::_volume_VoiceOut,
                  volume, OnChangeVolume_VoiceOutAudio);
}

}  // namespace MyManager::GameSetting::Audio
