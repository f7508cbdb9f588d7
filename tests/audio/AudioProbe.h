/*
 * Makes sine clips of a known level and measures the level a mixer puts out, so a test can compare
 * the two as numbers. Sound is interleaved stereo throughout: frame i is samples 2i and 2i + 1,
 * hence the buffers of twice the frame count.
 */
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace AudioTest {

// A stereo sine clip.
inline std::shared_ptr<const Engine::Audio::AudioClip> Tone(double hertz, double seconds,
                                                            int rate = 48000, double level = 0.25) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * i / rate));
        samples[2 * i] = v;
        samples[2 * i + 1] = v;
    }
    return std::make_shared<const Engine::Audio::AudioClip>("tone " + std::to_string(hertz), rate,
                                                            std::move(samples));
}

// Renders `seconds` of the mix and returns its RMS level.
inline double RenderRms(Engine::Audio::AudioMixer& mixer, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * mixer.SampleRate());
    std::vector<float> out(2 * frames);
    // Rendering moves the mix on by these frames, so a second call measures what follows.
    mixer.Render(out.data(), frames);
    double sum = 0.0;
    for (const float s : out) {
        sum += static_cast<double>(s) * s;
    }
    // Too short a time gives zero frames; report silence instead of dividing by zero.
    return out.empty() ? 0.0 : std::sqrt(sum / out.size());
}

}  // namespace AudioTest
