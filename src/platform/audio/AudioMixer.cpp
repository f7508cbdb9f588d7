/*
 * Mixes a fixed pool of playing clips into interleaved stereo floats. Control calls and Render
 * share one mutex; Find, GainOf, RenderBlock and the helpers ending in Locked expect it to be held
 * already. Play fills a slot and returns an id by which later calls find it, and Render then mixes
 * block by block, sliding each source from its last gain to its new one. Music passes through its
 * own bus and low-pass before joining the rest.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine::Audio {

namespace {

// Gains change smoothly within blocks of this many frames, so no change ever clicks.
constexpr std::size_t kBlockFrames = 256;
constexpr double kSilentDecibels = -144.0;

// The floor becomes exactly 0, where the plain formula would leave a tiny gain.
double BusGain(double decibels) {
    return decibels <= kSilentDecibels ? 0.0 : AudioMixer::DecibelToLinear(decibels);
}

}  // namespace

// step is the change per frame, taken from the present value, so a ramp restarted midway goes on
// without a jump. From 1 to 0 over 2 seconds at 48000 Hz it is -1/96000.
void AudioMixer::Ramp::Start(double to, double seconds, int rate) {
    target = to;
    if (seconds <= 0.0) {
        value = to;
        step = 0.0;
        return;
    }
    step = (to - value) / (seconds * rate);
}

void AudioMixer::Ramp::Advance(std::size_t frames) {
    if (value == target) {
        return;
    }
    value += step * static_cast<double>(frames);
    // A whole block can overshoot, so the sign of step decides which side counts as arrived. A
    // one-second ramp from 0 to 1 at 48000 Hz stands near 0.997 after 187 blocks of 256 frames;
    // the next would pass 1 and is set to exactly 1.
    if ((step >= 0.0 && value >= target) || (step < 0.0 && value <= target)) {
        value = target;
    }
}

// The cap of 1024 sources keeps slot numbers within the 16 bits IdOf gives them. musicBus_ holds
// one stereo block, so RenderBlock must not be given more than kBlockFrames.
AudioMixer::AudioMixer(int sampleRate, int maxSources)
    : sampleRate_(std::max(sampleRate, 8000)),
      sources_(static_cast<std::size_t>(std::clamp(maxSources, 1, 1024))),
      musicBus_(2 * kBlockFrames) {
    SetLowPass(lowPassHz_);
}

double AudioMixer::LinearToDecibel(double linear) {
    return linear <= 0.0 ? kSilentDecibels : 20.0 * std::log10(linear);
}

double AudioMixer::DecibelToLinear(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

// The low 16 bits hold the slot number counted from 1, the bits above them the slot's generation.
// Index 2 at generation 5 gives 5 * 65536 + 3 = 327683.
SourceId AudioMixer::IdOf(std::size_t index) const {
    return (static_cast<SourceId>(sources_[index].generation) << 16) |
           static_cast<SourceId>(index + 1);
}

AudioMixer::Source* AudioMixer::Find(SourceId id) {
    return const_cast<Source*>(std::as_const(*this).Find(id));
}

const AudioMixer::Source* AudioMixer::Find(SourceId id) const {
    const std::size_t slot = id & 0xFFFFu;
    if (slot == 0 || slot > sources_.size()) {
        return nullptr;
    }
    const Source& s = sources_[slot - 1];
    // A freed slot has no clip and a reused one has another generation, so an id kept after its
    // sound ended does not steer the sound that follows.
    if (s.clip == nullptr || s.generation != (id >> 16)) {
        return nullptr;
    }
    return &s;
}

SourceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, AudioGroupId group,
                          const PlayOptions& options) {
    std::lock_guard lock(mutex_);
    return PlayLocked(std::move(clip), group, options);
}

// Takes the first free slot. With none free, the non-looping source with the lowest serial, the
// one started longest ago, gives up its place. Loops are not evicted, so a pool full of them
// refuses the new sound.
SourceId AudioMixer::PlayLocked(std::shared_ptr<const AudioClip> clip, AudioGroupId group,
                                const PlayOptions& options) {
    if (clip == nullptr || clip->Frames() == 0) {
        return kNoSource;
    }
    std::size_t chosen = sources_.size();
    std::size_t oldest = sources_.size();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const Source& s = sources_[i];
        if (s.clip == nullptr) {
            chosen = i;
            break;
        }
        if (!s.loop && (oldest == sources_.size() || s.serial < sources_[oldest].serial)) {
            oldest = i;
        }
    }
    if (chosen == sources_.size()) {
        if (oldest == sources_.size()) {
            return kNoSource;
        }
        chosen = oldest;
        StopLocked(sources_[chosen], 0.0);
    }
    Source& s = sources_[chosen];
    s.clip = std::move(clip);
    s.group = group;
    s.position = 0.0;
    s.volume = std::max(options.volume, 0.0);
    s.pitch = std::clamp(options.pitch, 0.01, 8.0);
    s.pan = std::clamp(options.pan, -1.0, 1.0);
    s.loop = options.loop;
    s.paused = false;
    s.stopAfterFade = false;
    s.fade = Ramp{};
    if (options.fadeIn > 0.0) {
        // Must be 0 before Start, which derives the step from it.
        s.fade.value = 0.0;
        s.fade.Start(1.0, options.fadeIn, sampleRate_);
    }
    // Negative means no block has been mixed yet, so RenderBlock begins at the current gain
    // instead of sliding from what the slot played before.
    s.lastGain = -1.0;
    s.serial = ++serial_;
    return IdOf(chosen);
}

// With a fade the source keeps its slot, clip and id until RenderBlock sees the fade at zero.
// Without one the slot is free at once and its old id is void.
void AudioMixer::StopLocked(Source& s, double fadeOut) {
    if (fadeOut > 0.0) {
        s.stopAfterFade = true;
        s.fade.Start(0.0, fadeOut, sampleRate_);
        return;
    }
    s.clip.reset();
    ++s.generation;
    s.lastGain = -1.0;
}

void AudioMixer::Stop(SourceId id, double fadeOut) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        StopLocked(*s, fadeOut);
    }
}

void AudioMixer::Pause(SourceId id) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->paused = true;
    }
}

void AudioMixer::Resume(SourceId id) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->paused = false;
    }
}

void AudioMixer::SetSourceVolume(SourceId id, double volume) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->volume = std::max(volume, 0.0);
    }
}

void AudioMixer::SetSourcePitch(SourceId id, double pitch) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->pitch = std::clamp(pitch, 0.01, 8.0);
    }
}

void AudioMixer::SetSourcePan(SourceId id, double pan) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->pan = std::clamp(pan, -1.0, 1.0);
    }
}

// True also for paused sources and for those still fading out, since both keep their clip.
bool AudioMixer::IsPlaying(SourceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

bool AudioMixer::IsPaused(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(id);
    return s != nullptr && s->paused;
}

std::shared_ptr<const AudioClip> AudioMixer::ClipOf(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(id);
    return s == nullptr ? nullptr : s->clip;
}

// Matches by address, not by content. Sources already fading out are counted too, and this fade
// replaces theirs.
int AudioMixer::StopClip(const AudioClip& clip, double fadeOut) {
    std::lock_guard lock(mutex_);
    int stopped = 0;
    for (Source& s : sources_) {
        if (s.clip.get() == &clip) {
            StopLocked(s, fadeOut);
            ++stopped;
        }
    }
    return stopped;
}

bool AudioMixer::IsClipPlaying(const AudioClip& clip) const {
    std::lock_guard lock(mutex_);
    return std::any_of(sources_.begin(), sources_.end(),
                       [&](const Source& s) { return s.clip.get() == &clip; });
}

// The first source already playing `clip`, and not on its way out, is kept, and `options` then has
// no effect. The group's other sources fade out, a second copy included. A null clip matches
// nothing, so the whole group fades out and kNoSource comes back.
SourceId AudioMixer::Crossfade(std::shared_ptr<const AudioClip> clip, AudioGroupId group,
                               double seconds, const PlayOptions& options) {
    std::lock_guard lock(mutex_);
    SourceId kept = kNoSource;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        Source& s = sources_[i];
        if (s.clip == nullptr || s.group != group) {
            continue;
        }
        if (kept == kNoSource && s.clip == clip && !s.stopAfterFade) {
            kept = IdOf(i);
            s.fade.Start(1.0, seconds, sampleRate_);  // back up if it was fading
            continue;
        }
        StopLocked(s, seconds);
    }
    if (kept != kNoSource) {
        return kept;
    }
    PlayOptions faded = options;
    faded.fadeIn = seconds;
    return PlayLocked(std::move(clip), group, faded);
}

int AudioMixer::ActiveSources() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(sources_.begin(), sources_.end(),
                                          [](const Source& s) { return s.clip != nullptr; }));
}

int AudioMixer::ActiveSources(AudioGroupId group) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [&](const Source& s) {
        return s.clip != nullptr && s.group == group;
    }));
}

void AudioMixer::SetGroupVolume(AudioGroupId group, double volume) {
    std::lock_guard lock(mutex_);
    groups_[GroupIndex(group)].volume = std::clamp(volume, 0.0, 1.0);
}

double AudioMixer::GroupVolume(AudioGroupId group) const {
    std::lock_guard lock(mutex_);
    return groups_[GroupIndex(group)].volume;
}

void AudioMixer::SetGroupMuted(AudioGroupId group, bool muted) {
    std::lock_guard lock(mutex_);
    groups_[GroupIndex(group)].muted = muted;
}

bool AudioMixer::IsGroupMuted(AudioGroupId group) const {
    std::lock_guard lock(mutex_);
    return groups_[GroupIndex(group)].muted;
}

void AudioMixer::PauseGroup(AudioGroupId group) {
    std::lock_guard lock(mutex_);
    groups_[GroupIndex(group)].paused = true;
}

void AudioMixer::ResumeGroup(AudioGroupId group, double fadeIn) {
    std::lock_guard lock(mutex_);
    Group& g = groups_[GroupIndex(group)];
    g.paused = false;
    if (fadeIn > 0.0) {
        g.fade.value = 0.0;
    }
    // Without a fade, Start puts the value straight to 1, which also ends a fade-in that a pause
    // had cut short.
    g.fade.Start(1.0, fadeIn, sampleRate_);
}

bool AudioMixer::IsGroupPaused(AudioGroupId group) const {
    std::lock_guard lock(mutex_);
    return groups_[GroupIndex(group)].paused;
}

void AudioMixer::SetMasterVolume(double volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0, 1.0);
}

double AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void AudioMixer::PauseAll() {
    std::lock_guard lock(mutex_);
    allPaused_ = true;
}

void AudioMixer::ResumeAll() {
    std::lock_guard lock(mutex_);
    allPaused_ = false;
}

bool AudioMixer::IsAllPaused() const {
    std::lock_guard lock(mutex_);
    return allPaused_;
}

void AudioMixer::SetGlobalVolume(double volume, double fadeSeconds) {
    std::lock_guard lock(mutex_);
    global_.Start(std::clamp(volume, 0.0, 1.0), fadeSeconds, sampleRate_);
}

double AudioMixer::GlobalVolume() const {
    std::lock_guard lock(mutex_);
    return global_.value;
}

// Volumes are in decibels, clamped to -144..20, while the cutoff takes the raw value as hertz. A
// group's decibels are kept apart from its SetGroupVolume value and GainOf multiplies the two, but
// Master_Vol overwrites what SetMasterVolume stored.
bool AudioMixer::SetFloat(std::string_view name, double value) {
    std::lock_guard lock(mutex_);
    const double decibels = std::clamp(value, kSilentDecibels, 20.0);
    if (name == "Master_Vol") {
        master_ = BusGain(decibels);
    } else if (name == "BGM_Vol") {
        groups_[GroupIndex(AudioGroupId::Music)].busDecibels = decibels;
    } else if (name == "SFXUI_Vol") {
        groups_[GroupIndex(AudioGroupId::UI)].busDecibels = decibels;
    } else if (name == "SFXGameplay_Vol") {
        groups_[GroupIndex(AudioGroupId::FX)].busDecibels = decibels;
    } else if (name == "BGM_Lowpass_Cutoff") {
        SetLowPass(std::clamp(value, 10.0, 22000.0));
    } else {
        return false;
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, double& value) const {
    std::lock_guard lock(mutex_);
    if (name == "Master_Vol") {
        // Worked back from the linear gain: after SetMasterVolume(0.5) this reads about -6.02.
        value = LinearToDecibel(master_);
    } else if (name == "BGM_Vol") {
        value = groups_[GroupIndex(AudioGroupId::Music)].busDecibels;
    } else if (name == "SFXUI_Vol") {
        value = groups_[GroupIndex(AudioGroupId::UI)].busDecibels;
    } else if (name == "SFXGameplay_Vol") {
        value = groups_[GroupIndex(AudioGroupId::FX)].busDecibels;
    } else if (name == "BGM_Lowpass_Cutoff") {
        value = lowPassHz_;
    } else {
        return false;
    }
    return true;
}

// lowPassHz_ keeps the requested cutoff for GetFloat, while the coefficients use the limited one:
// at 8000 Hz output, a request of 22000 is computed as 3600.
void AudioMixer::SetLowPass(double hertz) {
    lowPassHz_ = hertz;
    // Second-order Butterworth low-pass (the audio cookbook's form), kept below Nyquist.
    const double f = std::min(hertz, 0.45 * sampleRate_);
    const double w0 = 2.0 * std::numbers::pi * f / sampleRate_;
    const double alpha = std::sin(w0) / (2.0 * std::numbers::sqrt2 / 2.0);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    lowPass_.b0 = (1.0 - c) / 2.0 / a0;
    lowPass_.b1 = (1.0 - c) / a0;
    lowPass_.b2 = (1.0 - c) / 2.0 / a0;
    lowPass_.a1 = -2.0 * c / a0;
    lowPass_.a2 = (1.0 - alpha) / a0;
}

double AudioMixer::GainOf(const Source& s) const {
    const Group& g = groups_[GroupIndex(s.group)];
    // Muting only zeroes the gain, so muted sources keep moving through their clips, unlike paused
    // ones.
    if (g.muted) {
        return 0.0;
    }
    return s.volume * s.fade.value * g.volume * BusGain(g.busDecibels) * g.fade.value * master_ *
           global_.value;
}

void AudioMixer::Render(float* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const std::size_t block = std::min(frames, kBlockFrames);
        RenderBlock(out, block);
        out += 2 * block;
        frames -= block;
    }
}

std::uint64_t AudioMixer::RenderedFrames() const {
    std::lock_guard lock(mutex_);
    return rendered_;
}

void AudioMixer::RenderBlock(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    // Counted before the pause check, so the count runs on through silence.
    rendered_ += frames;
    global_.Advance(frames);
    for (Group& g : groups_) {
        if (!g.paused) {
            g.fade.Advance(frames);
        }
    }
    // Global and group fades have already moved on by now, but sources keep their position and
    // fade until ResumeAll.
    if (allPaused_) {
        return;
    }
    std::fill(musicBus_.begin(), musicBus_.begin() + 2 * frames, 0.0f);
    for (Source& s : sources_) {
        if (s.clip == nullptr || s.paused || groups_[GroupIndex(s.group)].paused) {
            continue;
        }
        const double startGain = s.lastGain >= 0.0 ? s.lastGain : GainOf(s);
        s.fade.Advance(frames);
        const double endGain = GainOf(s);
        float* dst = s.group == AudioGroupId::Music ? musicBus_.data() : out;
        const std::vector<float>& data = s.clip->Samples();
        const std::size_t length = s.clip->Frames();
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 in a 48000 Hz mix moves
        // 0.91875.
        const double step = s.pitch * s.clip->SampleRate() / sampleRate_;
        // Balance: the far side fades out as the sound moves over.
        const auto leftGain = static_cast<float>(std::min(1.0, 1.0 - s.pan));
        // The near side stays at full level: pan 0.5 gives left 0.5 and right 1.
        const auto rightGain = static_cast<float>(std::min(1.0, 1.0 + s.pan));
        bool ended = false;
        for (std::size_t i = 0; i < frames; ++i) {
            // Reaches endGain on the block's last frame, where the next block picks up. From 0.2
            // to 0.6 over 256 frames, i = 127 gets 0.4.
            const double gain =
                startGain + (endGain - startGain) * static_cast<double>(i + 1) / frames;
            const auto index = static_cast<std::size_t>(s.position);
            const double frac = s.position - static_cast<double>(index);
            std::size_t next = index + 1;
            // Past the last frame a loop blends into its first, and a one-shot holds its last, so
            // the read stays inside the samples.
            if (next >= length) {
                next = s.loop ? 0 : index;
            }
            const float l =
                static_cast<float>(data[2 * index] + (data[2 * next] - data[2 * index]) * frac);
            const float r = static_cast<float>(data[2 * index + 1] +
                                               (data[2 * next + 1] - data[2 * index + 1]) * frac);
            dst[2 * i] += static_cast<float>(gain) * l * leftGain;
            dst[2 * i + 1] += static_cast<float>(gain) * r * rightGain;
            s.position += step;
            if (s.position >= static_cast<double>(length)) {
                if (!s.loop) {
                    ended = true;
                    break;
                }
                // A remainder rather than one subtraction, since a large step can pass a short
                // clip more than once: position 10 in 3 frames gives 1.
                s.position = std::fmod(s.position, static_cast<double>(length));
            }
        }
        s.lastGain = endGain;
        if (ended || (s.stopAfterFade && s.fade.value <= 0.0)) {
            StopLocked(s, 0.0);
        }
    }
    // From this limit up the filter is skipped and music passes unchanged: 20000 at 48000 Hz
    // output, 3600 at 8000 Hz.
    const bool filtered = lowPassHz_ < std::min(20000.0, 0.45 * sampleRate_);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            double x = musicBus_[2 * i + ch];
            if (filtered) {
                // z1 and z2 carry each channel's filter history across frames and blocks.
                const double y = lowPass_.b0 * x + lowPass_.z1[ch];
                lowPass_.z1[ch] = lowPass_.b1 * x - lowPass_.a1 * y + lowPass_.z2[ch];
                lowPass_.z2[ch] = lowPass_.b2 * x - lowPass_.a2 * y;
                x = y;
            }
            // Clamped only after music has joined, so the sums before this may exceed 1.
            out[2 * i + ch] = std::clamp(out[2 * i + ch] + static_cast<float>(x), -1.0f, 1.0f);
        }
    }
}

}  // namespace Engine::Audio
