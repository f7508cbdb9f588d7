#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/Abstract/CentralInstance.h"
#include "core/Abstract/ManagerBase.h"
#include "persistence/GameSetting/Audio/IAudioSettingSource.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"
#include "presentation/Audio/AudioAsset.h"

namespace MyManager::GameElement::Audio {

using Engine::Audio::AudioGroupId;
using GameSetting::Audio::AudioChannelSettings;
using GameSetting::Audio::IAudioSettingSource;

// The one place that plays the game's named sounds and music and maps the player's audio
// settings onto the mixer ("Master_Vol", "BGM_Vol", "SFXUI_Vol", "SFXGameplay_Vol" in
// decibels, "BGM_Lowpass_Cutoff" in hertz). Lives for the whole run; a second one removes its
// own object. Plays through the sound device, or silently (one warning) when none opens.
class AudioManager : public Abstract::ManagerBase, public Abstract::CentralInstance<AudioManager> {
  public:
    // Plays the entry with its own volume, pitch and loop; `action` runs once the clip has
    // played (after its length in whole seconds) unless its source moved on to another clip.
    static void Play(const AudioAsset* audioAsset, std::string_view key,
                     std::function<void()> action = {});
    // Cross-fades the entry's group to it over `fadeDuration` seconds (the old sounds stop).
    static void Crossfade(const AudioAsset* audioAsset, std::string_view key,
                          std::function<void()> action, float fadeDuration);
    // Stops every source playing the entry's clip.
    static void StopAudio(const AudioAsset* audioAsset, std::string_view key);

    // Fades the music's low-pass cut-off to lerp(500, 22000, freqPercent) Hz over `duration`
    // seconds; a new call replaces a running fade.
    void SetLowPass_BGMMixer(float freqPercent, float duration);

    // 0 (and below) -> -144 dB, otherwise 20 log10(linear); and back.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibels);

    // The audio settings to follow (the current source); null until the settings manager
    // registers (the mixer then keeps its full volumes).
    static void SetSettingSource(IAudioSettingSource* source);

    // Start-up: opens the output, follows the audio settings, opens the music filter. Runs
    // once, from Start when the game manager exists or from whoever starts the audio first.
    void LateStart() override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsQuitting() const { return _isQuitting; }
    bool IsDisableAudio() const { return _isDisableAudio; }
    Engine::Audio::AudioMixer* audioMixer() { return _audioMixer.get(); }
    // Null before start-up or when the scene asked for no device.
    Engine::Audio::AudioOutput* audioOutput() { return output_.get(); }

    // Scene values.
    bool _disableAudioWhenFocus = true;
    // False keeps the mixer off the sound device (tests render the mix themselves).
    bool _openAudioDevice = true;
    int _sampleRate = 48000;
    int _maxSources = 32;

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    void PlayEntry(const AudioAsset* audioAsset, std::string_view key, std::function<void()> action,
                   bool crossfade, float fadeDuration);
    void Subscribe();
    void ApplyMaster();
    void ApplyMusic();
    void ApplyInterface();
    void ApplyGameplay();
    Engine::Routine IESetLowPass(float freqPercent, float duration);
    Engine::Routine IEWaitClip(std::function<void()> action, Engine::Audio::SourceId source,
                               std::shared_ptr<const Engine::Audio::AudioClip> clip);

    bool _isDisableAudio = false;
    bool _isInitialized = false;
    bool _isQuitting = false;
    Engine::Coroutine _ieSetLowPass;
    std::unique_ptr<Engine::Audio::AudioMixer> _audioMixer;
    std::unique_ptr<Engine::Audio::AudioOutput> output_;  // after the mixer: stops first
    IAudioSettingSource* subscribedTo_ = nullptr;
    Engine::Subscription sourceChanged_;
    Engine::Subscription onMaster_, onMusic_, onInterface_, onGameplay_;
};

}  // namespace MyManager::GameElement::Audio
