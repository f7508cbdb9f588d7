#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/audio/AudioGroupId.h"
#include "platform/audio/Synth.h"

namespace Engine::Audio {

// The parts of a sound recipe (SoundRecipe, below).

// One step of a short sound, applied in order (the order is part of the sound: the noise
// source runs on from step to step, and an echo takes what is there when it comes).
struct SoundNoteStep {
    double at = 0.0;
    double hold = 0.0;
    double frequency = 440.0;
    Synth::Voice voice;
};
struct SoundNoiseStep {
    double at = 0.0;
    Synth::NoiseHit hit;
};
struct SoundKickStep {
    double at = 0.0;
    double gain = 0.5;
};
struct SoundEchoStep {
    double delay = 0.2;
    double feedback = 0.3;
    double mix = 0.3;
};
using SoundStep = std::variant<SoundNoteStep, SoundNoiseStep, SoundKickStep, SoundEchoStep>;

// A short sound: its length, its steps, and how it ends.
struct EffectRecipe {
    double seconds = 0.5;
    double fadeOut = 0.02;  // seconds faded to silence at the end
    double peak = 0.6;      // loudest sample after normalising
    std::vector<SoundStep> steps;
};

struct SongChord {
    double bass = 48.0;         // MIDI note of the bass root
    std::vector<double> tones;  // chord tones in the arpeggio's octave
};
// A music loop: tempo, one chord per bar and the patterns the band plays over them.
struct SongRecipe {
    double bpm = 100.0;
    std::vector<SongChord> bars;
    std::string kick;          // 16 steps per bar, 'x' hits
    std::string snare;         // 16 steps
    std::string hat;           // 16 steps
    std::string bass;          // 8 steps: R root, F fifth, O octave, '.' nothing
    std::vector<int> arp;      // 8 steps: index into the chord's tones (+ octaves), -1 rest
    std::vector<double> lead;  // 8 steps per bar over the whole song, -1 rest
    double padCutoff = 1000.0;
    double arpGain = 0.1;
};

// How one of the game's sounds is made: either a short sound played step by step on the
// synthesiser, or a music loop arranged from chords and drum patterns. Recipes come from the
// game's sound data (SoundRecipeBook) already checked, so rendering one cannot fail.
struct SoundRecipe {
    using NoteStep = SoundNoteStep;
    using NoiseStep = SoundNoiseStep;
    using KickStep = SoundKickStep;
    using EchoStep = SoundEchoStep;
    using Step = SoundStep;
    using Effect = EffectRecipe;
    using Chord = SongChord;
    using Song = SongRecipe;

    std::string key;
    AudioGroupId group = AudioGroupId::FX;
    double volume = 1.0;
    double pitch = 1.0;
    bool loop = false;
    std::variant<Effect, Song> sound;
    // Identifies the recipe's content together with the synthesiser's version: two recipes
    // with the same fingerprint render the same samples at the same rate.
    std::uint64_t fingerprint = 0;

    bool IsMusic() const { return std::holds_alternative<Song>(sound); }
};

}  // namespace Engine::Audio
