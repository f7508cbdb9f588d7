#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroupId.h"

namespace Engine::Audio {

// Names a playing sound; 0 is no sound. A handle whose sound has ended stays harmless: calls
// on it do nothing, even after its slot plays something else.
using SourceId = std::uint32_t;
inline constexpr SourceId kNoSource = 0;

struct PlayOptions {
    double volume = 1.0;
    double pitch = 1.0;  // playback speed; 2 is an octave up
    bool loop = false;
    double fadeIn = 0.0;  // seconds
    double pan = 0.0;     // -1 left .. 1 right; 0 leaves both sides at full level
};

// The game's mixer: a pool of sources in four playback groups, per-group volume, mute and
// pause, a master volume, a global volume that can fade (focus loss), cross-fades, and the
// exposed parameters the audio settings drive ("Master_Vol", "BGM_Vol", "SFXUI_Vol",
// "SFXGameplay_Vol" in decibels, "BGM_Lowpass_Cutoff" in hertz, a low-pass on the music).
// It is a pure function of the samples rendered: every fade runs in rendered time, so tests
// render N samples and measure. Thread-safe: an audio thread renders while the game calls.
class AudioMixer {
  public:
    explicit AudioMixer(int sampleRate = 48000, int maxSources = 32);

    int SampleRate() const { return sampleRate_; }

    // Starts a clip; when every source is busy the oldest one-shot is cut. kNoSource when the
    // clip is empty or every source holds a loop.
    SourceId Play(std::shared_ptr<const AudioClip> clip, AudioGroupId group,
                  const PlayOptions& options = {});
    // Stops a source, at once or after fading out.
    void Stop(SourceId id, double fadeOut = 0.0);
    void Pause(SourceId id);
    void Resume(SourceId id);
    void SetSourceVolume(SourceId id, double volume);
    void SetSourcePitch(SourceId id, double pitch);
    void SetSourcePan(SourceId id, double pan);
    // True while the source holds its sound (playing or paused, not yet ended or stopped).
    bool IsPlaying(SourceId id) const;
    bool IsPaused(SourceId id) const;
    // The clip a live source plays; null once it has ended.
    std::shared_ptr<const AudioClip> ClipOf(SourceId id) const;
    // Stops every source playing the clip; returns how many.
    int StopClip(const AudioClip& clip, double fadeOut = 0.0);
    bool IsClipPlaying(const AudioClip& clip) const;
    // Fades out everything in the group over `seconds` (then stops it) and fades the clip in.
    // When the clip already plays in the group it simply continues and its source is returned.
    SourceId Crossfade(std::shared_ptr<const AudioClip> clip, AudioGroupId group, double seconds,
                       const PlayOptions& options = {});
    int ActiveSources() const;
    int ActiveSources(AudioGroupId group) const;

    void SetGroupVolume(AudioGroupId group, double volume);  // 0..1
    double GroupVolume(AudioGroupId group) const;
    void SetGroupMuted(AudioGroupId group, bool muted);
    bool IsGroupMuted(AudioGroupId group) const;
    // A paused group holds its place; resuming can fade it back in.
    void PauseGroup(AudioGroupId group);
    void ResumeGroup(AudioGroupId group, double fadeIn = 0.0);
    bool IsGroupPaused(AudioGroupId group) const;

    void SetMasterVolume(double volume);  // 0..1
    double MasterVolume() const;
    void PauseAll();
    void ResumeAll();
    bool IsAllPaused() const;
    // The volume over everything, faded in rendered time (0 while the game is in the background).
    void SetGlobalVolume(double volume, double fadeSeconds = 0.0);
    double GlobalVolume() const;

    // Exposed parameters by name; false for an unknown name.
    bool SetFloat(std::string_view name, double value);
    bool GetFloat(std::string_view name, double& value) const;

    // 0 -> -144 dB, otherwise 20 log10(linear).
    static double LinearToDecibel(double linear);
    static double DecibelToLinear(double decibels);

    // Mixes the next `frames` stereo frames into `out` (interleaved, overwritten).
    void Render(float* out, std::size_t frames);
    // Frames rendered so far: the mixer's clock.
    std::uint64_t RenderedFrames() const;

  private:
    struct Ramp {
        double value = 1.0;
        double target = 1.0;
        double step = 0.0;  // per frame
        void Start(double to, double seconds, int rate);
        void Advance(std::size_t frames);
    };
    struct Source {
        std::shared_ptr<const AudioClip> clip;
        AudioGroupId group = AudioGroupId::FX;
        double position = 0.0;  // in clip frames
        double volume = 1.0;
        double pitch = 1.0;
        double pan = 0.0;
        bool loop = false;
        bool paused = false;
        bool stopAfterFade = false;
        Ramp fade;
        double lastGain = -1.0;  // gain at the end of the last block, for smooth changes
        std::uint16_t generation = 0;
        std::uint64_t serial = 0;  // start order, for cutting the oldest
    };
    struct Group {
        double volume = 1.0;
        double busDecibels = 0.0;
        bool muted = false;
        bool paused = false;
        Ramp fade;
    };
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1[2] = {0, 0};
        double z2[2] = {0, 0};
    };

    Source* Find(SourceId id);
    const Source* Find(SourceId id) const;
    SourceId IdOf(std::size_t index) const;
    void StopLocked(Source& s, double fadeOut);
    SourceId PlayLocked(std::shared_ptr<const AudioClip> clip, AudioGroupId group,
                        const PlayOptions& options);
    double GainOf(const Source& s) const;
    void SetLowPass(double hertz);
    void RenderBlock(float* out, std::size_t frames);

    mutable std::mutex mutex_;
    int sampleRate_;
    std::vector<Source> sources_;
    std::array<Group, 4> groups_{};
    double master_ = 1.0;
    bool allPaused_ = false;
    Ramp global_;
    double lowPassHz_ = 22000.0;
    Biquad lowPass_;
    std::vector<float> musicBus_;
    std::uint64_t rendered_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace Engine::Audio
