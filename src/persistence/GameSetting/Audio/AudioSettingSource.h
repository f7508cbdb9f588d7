#pragma once

#include "persistence/GameSetting/Audio/IAudioSettingSource.h"

namespace MyManager::GameSetting::Audio {

// What the audio manager reads of the audio settings: the registered audio settings manager's
// record and its change events. The manager owns one and registers it while it lives.
class AudioSettingSource : public IAudioSettingSource {
  public:
    bool IsInitialized() const override;
    AudioChannelSettings ChannelSettings() const override;
    Engine::Event<>& OnChangeVolume_MasterAudio() override;
    Engine::Event<>& OnChangeVolume_BMGAudio() override;
    Engine::Event<>& OnChangeVolume_SFXUIAudio() override;
    Engine::Event<>& OnChangeVolume_SFXGameplayAudio() override;
};

}  // namespace MyManager::GameSetting::Audio
