/*
 * Builds sound by adding voices into one interleaved stereo float buffer whose length is fixed at
 * construction. Note, Noise and Kick each work out a mono sample per frame, pan it and add it, so
 * voices may overlap, and whatever falls past the end is dropped. Mix, Echo, FoldIntoLoop,
 * FadeOutEnd and Normalise change the samples present when they are called, so order matters: a
 * note added after Echo gets no repeats, and one added after Normalise can go over the peak.
 * ToClip comes last and hands the result on with its sample rate.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Phase counts turns from 0 up to 1, not radians, and the caller has to wrap it. The triangle
// gives 1 at phase 0, 0 at 0.25 and -1 at 0.5.
double Oscillator(Synth::Wave wave, double phase) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Synth::Wave::Triangle:
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Synth::Wave::Saw:
            return 2.0 * phase - 1.0;
        case Synth::Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
    }
    return 0.0;
}

// Constant-power pan gains.
void PanGains(double pan, double& left, double& right) {
    // Pan -1..1 becomes an angle of 0..90 degrees, so the squares of the two gains sum to 1; the
    // centre gives about 0.7071 on each side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Gives k for the filter step y += k * (x - y). At 48000 frames a second, 1000 Hz gives about
// 0.123; the cap just under half the rate bounds the cutoff.
double OnePoleCoefficient(double hertz, int rate) {
    return 1.0 - std::exp(-kTwoPi * std::min(hertz, 0.49 * rate) / rate);
}

}  // namespace

// The buffer is sized from the clamped rate_, which works because rate_ is declared before
// buffer_. Half a second at 44100 gives 22050 frames, so 44100 floats.
Synth::Synth(int sampleRate, double seconds)
    : rate_(std::max(sampleRate, 1000)),
      buffer_(2 * static_cast<std::size_t>(std::max(seconds, 0.0) * rate_ + 0.5), 0.0f) {}

double Synth::Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// An xorshift generator: its state must not be zero, or it would stay zero. The top 53 bits are
// scaled to -1 up to just under 1. The state runs on between hits, so they differ, yet a new Synth
// repeats the same sequence.
double Synth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 7;
    noise_ ^= noise_ << 17;
    return static_cast<double>(noise_ >> 11) * 0x1.0p-52 - 1.0;
}

// The release comes on top of the duration: 0.5 s held with a release of 0.25 s takes 36000 frames
// at 48000.
void Synth::Note(double start, double duration, double frequency, const Voice& v) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0) * rate_);
    const double held = std::max(duration, 0.0);
    const double total = held + std::max(v.release, 0.001);
    const auto count = static_cast<std::size_t>(total * rate_);
    const int unison = std::clamp(v.unison, 1, 8);
    std::vector<double> phases(static_cast<std::size_t>(unison));
    std::vector<double> ratios(static_cast<std::size_t>(unison));
    for (int u = 0; u < unison; ++u) {
        // Places the oscillators evenly around the pitch: three of them with 12 cents sit at -6, 0
        // and +6.
        const double spread = unison == 1 ? 0.0 : (static_cast<double>(u) / (unison - 1) - 0.5);
        ratios[u] = std::pow(2.0, spread * v.detuneCents / 1200.0);
        phases[u] = std::fmod(0.37 * u + 0.11 * frequency / 100.0, 1.0);  // spread start phases
    }
    double subPhase = 0.0;
    double panL = 0.0;
    double panR = 0.0;
    PanGains(v.pan, panL, panR);
    const double attack = std::max(v.attack, 0.0005);
    const double decay = std::max(v.decay, 0.0005);
    // Detuned oscillators add up roughly by power, so dividing by the square root keeps the
    // loudness similar: four of them play at half gain each.
    const double level = v.gain / std::sqrt(static_cast<double>(unison));
    double filtered = 0.0;
    const double fixedCutoff = v.cutoff > 0.0 ? OnePoleCoefficient(v.cutoff, rate_) : 1.0;
    double releaseFrom = -1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double env;
        if (t < attack) {
            env = t / attack;
        } else if (t < attack + decay) {
            env = 1.0 - (1.0 - v.sustain) * (t - attack) / decay;
        } else {
            env = v.sustain;
        }
        // The release falls from the level reached, not from sustain, so a short note does not
        // jump: held 0.01 s with an attack of 0.02 s, it fades from about 0.5.
        if (t >= held) {
            if (releaseFrom < 0.0) {
                releaseFrom = env;
            }
            env = releaseFrom * std::max(0.0, 1.0 - (t - held) / std::max(v.release, 0.001));
        }
        const double progress = held > 0.0 ? std::min(t / held, 1.0) : 1.0;
        // The slide is even in pitch, not in hertz: with glideTo 2 the ratio is about 1.41
        // halfway. Progress stops at 1, so the release keeps the final pitch.
        double f = v.glideTo == 1.0 ? frequency : frequency * std::pow(v.glideTo, progress);
        if (v.vibratoHz > 0.0) {
            f *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(kTwoPi * v.vibratoHz * t));
        }
        double sample = 0.0;
        for (int u = 0; u < unison; ++u) {
            sample += Oscillator(v.wave, phases[u]);
            // Phase is accumulated rather than computed from t, so the wave stays continuous while
            // glide and vibrato change f.
            phases[u] += f * ratios[u] / rate_;
            phases[u] -= std::floor(phases[u]);
        }
        if (v.subOctave > 0.0) {
            sample += v.subOctave * std::sin(kTwoPi * subPhase);
            subPhase += 0.5 * f / rate_;
            subPhase -= std::floor(subPhase);
        }
        if (v.cutoff > 0.0) {
            double k = fixedCutoff;
            if (v.cutoffDecay > 0.0) {
                // The multiplier decays from cutoffStart towards 1: a start of 4 on 500 Hz opens
                // at 2000 Hz.
                const double sweep = 1.0 + (v.cutoffStart - 1.0) * std::exp(-t / v.cutoffDecay);
                k = OnePoleCoefficient(v.cutoff * sweep, rate_);
            }
            filtered += k * (sample - filtered);
            sample = filtered;
        }
        if (v.tremoloHz > 0.0) {
            // Gain swings between 1 and 1 - tremoloDepth; a depth of 0.4 moves it between 1 and
            // 0.6.
            sample *= 1.0 - v.tremoloDepth * 0.5 * (1.0 + std::sin(kTwoPi * v.tremoloHz * t));
        }
        const double out = sample * env * level;
        Add(first + i, out * panL, out * panR);
    }
}

void Synth::Noise(double start, const NoiseHit& hit) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0) * rate_);
    const auto count = static_cast<std::size_t>(hit.length * rate_);
    double panL = 0.0;
    double panR = 0.0;
    PanGains(hit.pan, panL, panR);
    // The defaults switch a filter off: 1 makes the low-pass follow its input exactly, and 0 keeps
    // highState at zero so nothing is subtracted.
    const double lp = hit.lowPass > 0.0 ? OnePoleCoefficient(hit.lowPass, rate_) : 1.0;
    const double hp = hit.highPass > 0.0 ? OnePoleCoefficient(hit.highPass, rate_) : 0.0;
    double low = 0.0;
    double highState = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double env = (t < hit.attack ? t / std::max(hit.attack, 1e-4) : 1.0) *
                           std::exp(-std::max(t - hit.attack, 0.0) / std::max(hit.decay, 1e-4));
        double x = NextNoise();
        low += lp * (x - low);
        x = low;
        // highState tracks the slow part of the signal; taking it away leaves the high
        // frequencies.
        highState += hp * (x - highState);
        x -= highState;
        const double out = x * env * hit.gain;
        Add(first + i, out * panL, out * panR);
    }
}

void Synth::Kick(double start, double gain) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0) * rate_);
    const auto count = static_cast<std::size_t>(0.35 * rate_);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The pitch starts at 158 Hz, is near 88 Hz after 0.03 s and settles towards 48 Hz.
        const double f = 48.0 + 110.0 * std::exp(-t / 0.03);
        phase += f / rate_;
        const double env = std::exp(-t / 0.09) * std::min(1.0, t / 0.002);
        const double out = gain * env * std::sin(kTwoPi * phase);
        Add(first + i, out * 0.7071, out * 0.7071);
    }
}

void Synth::Mix(const Synth& other, double gain) {
    // Only the frames both buffers have are mixed; this one never grows.
    const std::size_t n = std::min(buffer_.size(), other.buffer_.size());
    for (std::size_t i = 0; i < n; ++i) {
        buffer_[i] += static_cast<float>(gain) * other.buffer_[i];
    }
}

void Synth::Echo(double delay, double feedback, double mix) {
    const auto d = static_cast<std::size_t>(delay * rate_);
    if (d == 0 || d >= Frames()) {
        return;
    }
    // Repeats build up apart from the dry sound, each fed by the one before. With feedback 0.5, a
    // left sample of 1 gives 0.5 on the right after d frames and 0.25 on the left after 2d, before
    // mix. Feedback has to stay below 1 for the repeats to die away.
    std::vector<float> wet(buffer_.size(), 0.0f);
    // Ping-pong: each repeat crosses to the other side.
    for (std::size_t i = d; i < Frames(); ++i) {
        const std::size_t j = i - d;
        wet[2 * i] = static_cast<float>((buffer_[2 * j + 1] + wet[2 * j + 1]) * feedback);
        wet[2 * i + 1] = static_cast<float>((buffer_[2 * j] + wet[2 * j]) * feedback);
    }
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        buffer_[i] += static_cast<float>(mix) * wet[i];
    }
}

void Synth::FoldIntoLoop(double loopSeconds) {
    const auto loop = static_cast<std::size_t>(loopSeconds * rate_ + 0.5);
    if (loop == 0 || loop >= Frames()) {
        return;
    }
    for (std::size_t i = loop; i < Frames(); ++i) {
        // The modulo lets a tail longer than the loop wrap more than once. With a 4 s loop in a 5
        // s buffer, the last second lands on the first.
        const std::size_t target = (i - loop) % loop;
        buffer_[2 * target] += buffer_[2 * i];
        buffer_[2 * target + 1] += buffer_[2 * i + 1];
    }
    buffer_.resize(2 * loop);
}

void Synth::FadeOutEnd(double seconds) {
    const std::size_t frames = std::min(Frames(), static_cast<std::size_t>(seconds * rate_));
    const std::size_t start = Frames() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        // Using i + 1 makes the last frame exactly silent: four frames get 0.75, 0.5, 0.25 and 0.
        const auto gain = static_cast<float>(1.0 - static_cast<double>(i + 1) / frames);
        buffer_[2 * (start + i)] *= gain;
        buffer_[2 * (start + i) + 1] *= gain;
    }
}

void Synth::Normalise(double peak) {
    float loudest = 0.0f;
    for (const float s : buffer_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Silence is left alone, as scaling it would divide by zero.
    if (loudest <= 0.0f) {
        return;
    }
    const auto scale = static_cast<float>(peak / loudest);
    for (float& s : buffer_) {
        s *= scale;
    }
}

std::shared_ptr<const AudioClip> Synth::ToClip(std::string name) const {
    return std::make_shared<const AudioClip>(std::move(name), rate_, buffer_);
}

}  // namespace Engine::Audio
