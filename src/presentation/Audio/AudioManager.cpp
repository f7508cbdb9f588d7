/*
 * Owns the mixer and drives it from three sides: the audio settings, requests to play keyed
 * sounds, and the application gaining or losing focus. Awake makes the mixer for the registered
 * instance, LateStart opens the output and subscribes to the settings, and only then are setting
 * changes and focus events acted on. Each setting is written as decibels and also pauses or
 * resumes what it governs, with master overruling the other three. The static calls go to the
 * registered instance, and callbacks and filter sweeps run as coroutines on it.
 */
#include "presentation/Audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace MyManager::GameElement::Audio {
namespace {

// Stands in for zero volume, whose logarithm would be minus infinity.
constexpr float kSilentDecibels = -144.0f;
constexpr float kMusicFadeIn = 1.5f;
constexpr float kLowPassMin = 500.0f;
constexpr float kLowPassMax = 22000.0f;
constexpr const char* kLowPass = "BGM_Lowpass_Cutoff";

// Volumes from the settings are linear 0..1; anything else (a broken settings file) is held
// to that range, so no NaN decibels reach the mixer.
float Volume(float linear) {
    return std::isnan(linear) ? 0.0f : Engine::Mathf::Clamp01(linear);
}

void DebugError(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogError(message);
    }
}

void DebugWarning(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning(message);
    }
}

}  // namespace

// 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB; zero, negative and NaN input gives the
// silent level.
float AudioManager::LinearToDecibel(float linear) {
    return linear <= 0.0f || std::isnan(linear) ? kSilentDecibels : 20.0f * std::log10(linear);
}

float AudioManager::DecibelToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioManager::Awake() {
    // A manager that is not registered gets no mixer, so the later lifecycle methods compare
    // instance_ with this before they use it.
    if (!RegisterInstance()) {
        return;
    }
    _isDisableAudio = false;
    _isInitialized = false;
    _audioMixer = std::make_unique<Engine::Audio::AudioMixer>(_sampleRate, _maxSources);
    sourceChanged_ = IAudioSettingSource::CurrentChanged().Subscribe([this] {
        // Before LateStart a new source can be ignored, since LateStart subscribes to whichever is
        // current by then.
        if (_isInitialized) {
            Subscribe();
        }
    });
}

void AudioManager::Start() {
    if (instance_ == this && GameManager::Instance() != nullptr) {
        LateStart();
    }
}

void AudioManager::LateStart() {
    // A second call does nothing, so Start and another caller may both reach it without opening
    // the output twice.
    if (instance_ != this || _isInitialized) {
        return;
    }
    if (_openAudioDevice) {
        output_ = Engine::Audio::AudioOutput::Open(
            *_audioMixer, [](std::string_view warning) { Engine::Debug::LogWarning(warning); });
    }
    _isInitialized = true;
    Subscribe();
    SetLowPass_BGMMixer(1.0f, 1.0f);
}

void AudioManager::SetSettingSource(IAudioSettingSource* source) {
    IAudioSettingSource::SetCurrent(source);
}

// Follows the settings source's change events and applies its values once it is ready.
void AudioManager::Subscribe() {
    IAudioSettingSource* source = IAudioSettingSource::Current();
    // When the same source is announced again, its subscriptions are kept and just the values are
    // applied afresh. A different one drops the old handlers first, and a null one leaves none.
    if (source != subscribedTo_) {
        subscribedTo_ = source;
        onMaster_ = {};
        onMusic_ = {};
        onInterface_ = {};
        onGameplay_ = {};
        if (source != nullptr) {
            onMaster_ = source->OnChangeVolume_MasterAudio().Subscribe([this] { ApplyMaster(); });
            onMusic_ = source->OnChangeVolume_BMGAudio().Subscribe([this] { ApplyMusic(); });
            onInterface_ =
                source->OnChangeVolume_SFXUIAudio().Subscribe([this] { ApplyInterface(); });
            onGameplay_ =
                source->OnChangeVolume_SFXGameplayAudio().Subscribe([this] { ApplyGameplay(); });
        }
    }
    if (source != nullptr && source->IsInitialized()) {
        ApplyMaster();
        ApplyMusic();
        ApplyInterface();
        ApplyGameplay();
    }
}

// Turning master off silences it and pauses the whole mixer, leaving the channel levels as they
// are. Turning it on resumes the mixer first and then runs the three channel methods, so that a
// channel whose own setting is off ends up paused.
void AudioManager::ApplyMaster() {
    if (IAudioSettingSource::Current() == nullptr) {
        return;
    }
    const AudioChannelSettings s = IAudioSettingSource::Current()->ChannelSettings();
    if (!s.IsEnable_MasterAudio) {
        _audioMixer->SetFloat("Master_Vol", kSilentDecibels);
        _audioMixer->PauseAll();
        return;
    }
    _audioMixer->SetFloat("Master_Vol", LinearToDecibel(Volume(s.Volume_MasterAudio)));
    _audioMixer->ResumeAll();
    ApplyMusic();
    ApplyInterface();
    ApplyGameplay();
}

void AudioManager::ApplyMusic() {
    if (IAudioSettingSource::Current() == nullptr) {
        return;
    }
    const AudioChannelSettings s = IAudioSettingSource::Current()->ChannelSettings();
    if (s.IsEnable_BGM) {
        _audioMixer->SetFloat("BGM_Vol", LinearToDecibel(Volume(s.Volume_BGM)));
        if (s.IsEnable_MasterAudio) {
            _audioMixer->ResumeGroup(AudioGroupId::Music, kMusicFadeIn);
        }
        return;
    }
    _audioMixer->SetFloat("BGM_Vol", kSilentDecibels);
    if (s.IsEnable_MasterAudio) {
        _audioMixer->PauseGroup(AudioGroupId::Music);
    }
}

void AudioManager::ApplyInterface() {
    if (IAudioSettingSource::Current() == nullptr) {
        return;
    }
    const AudioChannelSettings s = IAudioSettingSource::Current()->ChannelSettings();
    if (s.IsEnable_SFXUI) {
        _audioMixer->SetFloat("SFXUI_Vol", LinearToDecibel(Volume(s.Volume_SFXUI)));
        if (s.IsEnable_MasterAudio) {
            _audioMixer->ResumeGroup(AudioGroupId::UI);
        }
        return;
    }
    _audioMixer->SetFloat("SFXUI_Vol", kSilentDecibels);
    if (s.IsEnable_MasterAudio) {
        _audioMixer->PauseGroup(AudioGroupId::UI);
    }
}

void AudioManager::ApplyGameplay() {
    if (IAudioSettingSource::Current() == nullptr) {
        return;
    }
    const AudioChannelSettings s = IAudioSettingSource::Current()->ChannelSettings();
    if (s.IsEnable_SFXGameplay) {
        _audioMixer->SetFloat("SFXGameplay_Vol", LinearToDecibel(Volume(s.Volume_SFXGameplay)));
        if (s.IsEnable_MasterAudio) {
            _audioMixer->ResumeGroup(AudioGroupId::FX);
        }
        return;
    }
    _audioMixer->SetFloat("SFXGameplay_Vol", kSilentDecibels);
    if (s.IsEnable_MasterAudio) {
        _audioMixer->PauseGroup(AudioGroupId::FX);
    }
}

// The callback is dropped, not run, when there is no manager, asset or entry.
void AudioManager::Play(const AudioAsset* audioAsset, std::string_view key,
                        std::function<void()> action) {
    if (instance_ == nullptr) {
        DebugError("(AudioManager.Instance == null)");
        return;
    }
    instance_->PlayEntry(audioAsset, key, std::move(action), false, 0.0f);
}

void AudioManager::Crossfade(const AudioAsset* audioAsset, std::string_view key,
                             std::function<void()> action, float fadeDuration) {
    if (instance_ == nullptr) {
        DebugError("(AudioManager.Instance == null)");
        return;
    }
    instance_->PlayEntry(audioAsset, key, std::move(action), true, fadeDuration);
}

void AudioManager::PlayEntry(const AudioAsset* audioAsset, std::string_view key,
                             std::function<void()> action, bool crossfade, float fadeDuration) {
    if (audioAsset == nullptr) {
        DebugError("(audioAsset == null)");
        return;
    }
    const AudioClipData* data = audioAsset->GetAudioClipData(key);
    if (data == nullptr) {
        DebugWarning("(audioClipData == null) key: " + std::string(key));
        return;
    }
    Engine::Audio::PlayOptions options;
    options.volume = data->volume;
    options.pitch = data->pitch;
    options.loop = data->loop;
    // Every entry is played, one-shots too, even while its group is paused (its setting off,
    // master off, the game in the background): the mixer holds it as it holds the music.
    const Engine::Audio::SourceId source =
        crossfade
            ? _audioMixer->Crossfade(data->clip, data->group, std::max(fadeDuration, 0.0f), options)
            : _audioMixer->Play(data->clip, data->group, options);
    if (action) {
        StartCoroutine(IEWaitClip(std::move(action), source, data->clip));
    }
}

// A 3.7 second clip is waited for 3 seconds, and one under a second for 0. Looping and pitch do
// not change the wait, and neither does pausing the mixer. Taking the clip by value keeps it alive
// for the comparison afterwards.
Engine::Routine AudioManager::IEWaitClip(std::function<void()> action,
                                         Engine::Audio::SourceId source,
                                         std::shared_ptr<const Engine::Audio::AudioClip> clip) {
    // The clip's length in whole seconds, fraction dropped, on the real clock.
    const double seconds = clip ? std::floor(clip->Length()) : 0.0;
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
    if (source == Engine::Audio::kNoSource || !clip) {
        action();
        co_return;
    }
    // A source that ended holds no clip any more: the clip has played. One that plays another
    // clip has moved on, and the callback is not for it.
    const auto playing = _audioMixer->ClipOf(source);
    if (!playing || playing == clip) {
        action();
    }
}

void AudioManager::StopAudio(const AudioAsset* audioAsset, std::string_view key) {
    if (instance_ == nullptr) {
        return;
    }
    if (audioAsset == nullptr) {
        DebugError("(audioAsset == null)");
        return;
    }
    const AudioClipData* data = audioAsset->GetAudioClipData(key);
    if (data == nullptr || !data->clip) {
        DebugWarning("(audioClipData == null) key: " + std::string(key));
        return;
    }
    // Stops by clip, not by key or source id, so no id has to be kept from Play.
    instance_->_audioMixer->StopClip(*data->clip);
}

void AudioManager::SetLowPass_BGMMixer(float freqPercent, float duration) {
    // Two sweeps at once would fight over the same parameter, so the running one is stopped first.
    // The new one starts from the value reached so far.
    if (_ieSetLowPass) {
        StopCoroutine(_ieSetLowPass);
        _ieSetLowPass = {};
    }
    _ieSetLowPass = StartCoroutine(IESetLowPass(freqPercent, duration));
}

Engine::Routine AudioManager::IESetLowPass(float freqPercent, float duration) {
    double current = kLowPassMax;
    if (!_audioMixer->GetFloat(kLowPass, current)) {
        current = kLowPassMax;
    }
    const float start = static_cast<float>(current);
    // 0 maps to 500, 0.5 to 11250 and 1 to 22000.
    const float target = Engine::Mathf::Lerp(kLowPassMin, kLowPassMax, freqPercent);
    float remaining = duration;
    while (remaining > 0.0f) {
        remaining -= Engine::Time::deltaTime();
        // With a duration of 2 and a first frame of 0.5, remaining is 1.5 and the fraction 0.25:
        // from 22000 down to 500 that gives 16625. The last frame may push remaining below 0,
        // hence the cap at 1.
        const float fraction = std::min(1.0f - remaining / duration, 1.0f);
        _audioMixer->SetFloat(kLowPass, Engine::Mathf::Lerp(start, target, fraction));
        co_await Engine::WaitForFrame{};
    }
    // Also covers a duration of 0 or less, where the loop and its division are skipped.
    _audioMixer->SetFloat(kLowPass, target);
    _ieSetLowPass = {};
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    if (instance_ != this || !_isInitialized || _isQuitting || GameManager::IsQuitting()) {
        return;
    }
    // With the option off, focus changes are ignored unless audio is already disabled, so turning
    // the option off in the background still lets the return of focus be handled.
    if (!_disableAudioWhenFocus && !_isDisableAudio) {
        return;
    }
    const bool masterOn = IAudioSettingSource::Current() == nullptr ||
                          IAudioSettingSource::Current()->ChannelSettings().IsEnable_MasterAudio;
    if (!hasFocus) {
        _isDisableAudio = true;
        if (masterOn) {
            _audioMixer->PauseAll();
            _audioMixer->SetGlobalVolume(0.0);
        }
        return;
    }
    _isDisableAudio = false;
    if (masterOn) {
        _audioMixer->ResumeAll();
        _audioMixer->SetGlobalVolume(1.0, kMusicFadeIn);
        ApplyMusic();
        ApplyInterface();
        ApplyGameplay();
    }
}

void AudioManager::OnDestroy() {
    if (instance_ != this) {
        return;
    }
    _isQuitting = true;
    // The handlers capture this, so they are dropped before the manager goes.
    onMaster_ = {};
    onMusic_ = {};
    onInterface_ = {};
    onGameplay_ = {};
    sourceChanged_ = {};
    output_.reset();  // the device stops rendering before the mixer goes
    ReleaseInstance();
}

}  // namespace MyManager::GameElement::Audio
