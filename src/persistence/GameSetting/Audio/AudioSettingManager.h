#pragma once

#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameSetting/Audio/AudioConfiguration.h"
#include "persistence/GameSetting/Audio/AudioSettingData.h"
#include "persistence/GameSetting/Audio/AudioSettingSource.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/Event.h"

namespace MyManager::GameSetting::Audio {

// Applies the audio output configuration and keeps the six channels' switches and volumes;
// every change is announced through a static event the audio manager listens to.
class AudioSettingManager : public Abstract::SingletonAbstract<AudioSettingManager> {
  public:
    static inline Engine::Event<> OnChangeQuality;
    static inline Engine::Event<> OnChangeVolume_MasterAudio;
    static inline Engine::Event<> OnChangeVolume_BMGAudio;  // music
    static inline Engine::Event<> OnChangeVolume_SFXUIAudio;
    static inline Engine::Event<> OnChangeVolume_SFXGameplayAudio;
    static inline Engine::Event<> OnChangeVolume_VoiceInAudio;
    static inline Engine::Event<> OnChangeVolume_VoiceOutAudio;

    // The output configuration whose voice count the engine's mixer has no slot for.
    struct AppliedOutput {
        Engine::AudioConfiguration engine;
        int numRealVoices = 0;
        int numVirtualVoices = 0;
    };

    // Takes (or creates) the audio part of the settings record, applies the output and
    // announces every channel.
    void LateStart() override;
    // Applies the output configuration of the record's quality and raises OnChangeQuality.
    void ChangeQuality();

    // Volume 0 switches the channel off at volume 0; any other volume switches it on at that
    // volume. Then the channel's event is raised. Nothing happens before the start.
    static void ChangeVolume_MasterAudio(float volume);
    static void ChangeVolume_BGMAudio(float volume);
    static void ChangeVolume_SFXUIAudio(float volume);
    static void ChangeVolume_SFXGameplayAudio(float volume);
    static void ChangeVolume_VoiceInAudio(float volume);
    static void ChangeVolume_VoiceOutAudio(float volume);

    static bool IsInitialized();
    ~AudioSettingManager() override;
    const std::shared_ptr<AudioSettingData>& LiveData() const { return _audioSettingData; }
    const Engine::AudioConfiguration& DefaultConfiguration() const {
        return _default_AudioConfiguration;
    }
    // What ChangeQuality applied last.
    const AppliedOutput& LastApplied() const { return lastApplied_; }

    // Set in the scene: the output per quality.
    AudioConfiguration _low_audioConfiguration{Engine::AudioSpeakerMode::Stereo, 2.0f, 48000, 16};
    AudioConfiguration _medium_audioConfiguration{Engine::AudioSpeakerMode::Stereo, 1.0f, 48000,
                                                  32};
    AudioConfiguration _high_audioConfiguration{Engine::AudioSpeakerMode::Stereo, 0.5f, 48000, 64};

  protected:
    void LateAwake() override;

  private:
    // Voices of the configuration the game started with (the engine does not report them).
    static constexpr int kDefaultRealVoices = 32;

    static void ChangeChannel(bool AudioSettingData::*isEnable, float AudioSettingData::*value,
                              float volume, const Engine::Event<>& changed);

    bool _isInitialized = false;
    Engine::AudioConfiguration _default_AudioConfiguration;
    std::shared_ptr<AudioSettingData> _audioSettingData;
    AppliedOutput lastApplied_;
    // Registered with the audio manager while this is the registered manager.
    AudioSettingSource source_;
    bool sourceRegistered_ = false;
};

}  // namespace MyManager::GameSetting::Audio
