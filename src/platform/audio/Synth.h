#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine::Audio {

// A small synthesiser that renders the game's sounds into a stereo buffer: enveloped notes
// from detuned oscillators through a low-pass, noise hits, a kick drum and an echo. Times in
// seconds, frequencies in hertz, pan -1 (left) .. 1 (right).
class Synth {
  public:
    enum class Wave { Sine, Triangle, Saw, Square };

    struct Voice {
        Wave wave = Wave::Triangle;
        int unison = 1;            // oscillators per note, spread by detuneCents
        double detuneCents = 0.0;  // total spread between the outer oscillators
        double attack = 0.005;
        double decay = 0.1;
        double sustain = 0.7;  // level held while the note is down, 0..1
        double release = 0.1;
        double gain = 0.3;
        double pan = 0.0;
        double cutoff = 0.0;       // one-pole low-pass in hertz; 0 leaves the tone open
        double cutoffDecay = 0.0;  // seconds for a brighter start to settle to the cutoff
        double cutoffStart = 1.0;  // cutoff multiplier at the note's start
        double glideTo = 1.0;      // frequency ratio reached at the note's end (pitch slide)
        double vibratoHz = 0.0;
        double vibratoCents = 0.0;
        double tremoloHz = 0.0;     // amplitude wobble (an engine's pulses)
        double tremoloDepth = 0.0;  // 0..1
        double subOctave = 0.0;     // level of a sine an octave below
    };

    struct NoiseHit {
        double gain = 0.2;
        double attack = 0.001;
        double decay = 0.05;  // time constant of the exponential fall
        double length = 0.2;
        double lowPass = 0.0;   // hertz; 0 for none
        double highPass = 0.0;  // hertz; 0 for none
        double pan = 0.0;
    };

    Synth(int sampleRate, double seconds);

    int SampleRate() const { return rate_; }
    std::size_t Frames() const { return buffer_.size() / 2; }

    // A note held for `duration` seconds, then released.
    void Note(double start, double duration, double frequency, const Voice& voice);
    void Noise(double start, const NoiseHit& hit);
    // A kick drum: a sine falling from 150 Hz with a short click.
    void Kick(double start, double gain);
    // Adds another buffer (same rate) into this one from its start.
    void Mix(const Synth& other, double gain);
    // Ping-pong echo over the whole buffer.
    void Echo(double delay, double feedback, double mix);
    // Folds everything past `loopSeconds` back onto the start, so the buffer loops without a
    // seam, and cuts it to that length.
    void FoldIntoLoop(double loopSeconds);
    // Fades the last `seconds` to silence, so a sound cut by its buffer does not click.
    void FadeOutEnd(double seconds);
    // Scales so the loudest sample reaches `peak`.
    void Normalise(double peak);
    // A clip of the buffer as it stands.
    std::shared_ptr<const AudioClip> ToClip(std::string name) const;

    // Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
    static double Midi(double note);

  private:
    double NextNoise();
    void Add(std::size_t frame, double left, double right) {
        if (frame < Frames()) {
            buffer_[2 * frame] += static_cast<float>(left);
            buffer_[2 * frame + 1] += static_cast<float>(right);
        }
    }

    int rate_;
    std::vector<float> buffer_;
    std::uint64_t noise_ = 0x2545F4914F6CDD1Dull;
};

}  // namespace Engine::Audio
