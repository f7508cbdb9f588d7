#pragma once

#include "platform/engine/Event.h"

namespace MyManager::GameSetting::Audio {

// The player's audio switches and volumes (linear, 0..1), as the audio settings keep them.
struct AudioChannelSettings {
    bool IsEnable_MasterAudio = true;
    float Volume_MasterAudio = 1.0f;
    bool IsEnable_BGM = true;
    float Volume_BGM = 1.0f;
    bool IsEnable_SFXUI = true;
    float Volume_SFXUI = 1.0f;
    bool IsEnable_SFXGameplay = true;
    float Volume_SFXGameplay = 1.0f;
};

// What the audio manager needs of the audio settings manager: whether it has started, the
// current values, and its change events. The settings manager makes its source the current one
// while it lives; the audio manager follows whichever is current.
class IAudioSettingSource {
  public:
    // The source the audio follows; null while none is registered.
    static IAudioSettingSource* Current() { return current_; }
    static void SetCurrent(IAudioSettingSource* source) {
        current_ = source;
        CurrentChanged().Raise();
    }
    // Only `source` stops being current (a later registration is left alone).
    static void ClearCurrent(const IAudioSettingSource* source) {
        if (current_ == source) {
            SetCurrent(nullptr);
        }
    }
    // Raised whenever another source becomes current.
    static Engine::Event<>& CurrentChanged() {
        static Engine::Event<> changed;
        return changed;
    }

    virtual ~IAudioSettingSource() = default;
    virtual bool IsInitialized() const = 0;
    virtual AudioChannelSettings ChannelSettings() const = 0;
    virtual Engine::Event<>& OnChangeVolume_MasterAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_BMGAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_SFXUIAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_SFXGameplayAudio() = 0;

  private:
    static inline IAudioSettingSource* current_ = nullptr;
};

}  // namespace MyManager::GameSetting::Audio
