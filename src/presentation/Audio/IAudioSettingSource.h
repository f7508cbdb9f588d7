#pragma once

#include "platform/engine/Event.h"

namespace MyManager::GameElement::Audio {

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
// current values, and its change events. The settings manager registers itself with
// AudioManager::SetSettingSource and unregisters when it goes.
class IAudioSettingSource {
  public:
    virtual ~IAudioSettingSource() = default;
    virtual bool IsInitialized() const = 0;
    virtual AudioChannelSettings ChannelSettings() const = 0;
    virtual Engine::Event<>& OnChangeVolume_MasterAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_BMGAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_SFXUIAudio() = 0;
    virtual Engine::Event<>& OnChangeVolume_SFXGameplayAudio() = 0;
};

}  // namespace MyManager::GameElement::Audio
