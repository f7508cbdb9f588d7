/*
 * Renders a checked recipe into a sound bank entry by playing it on the synthesiser. Render picks
 * the path by what the recipe holds: RenderEffect plays the listed steps in order on one Synth,
 * while RenderSong arranges chords and patterns with the fixed voices defined first. A song uses
 * two Synths, one for the plain parts and one for those that get an echo, which are mixed before
 * the loop is closed and levelled. Neither path checks its input; both rely on the ranges and
 * lengths the recipe parser has enforced.
 */
#include "platform/audio/SoundRenderer.h"

#include <type_traits>

#include "platform/audio/Synth.h"

namespace Engine::Audio {

namespace {

using Wave = Synth::Wave;
using Voice = Synth::Voice;

double Hz(double midi) {
    return Synth::Midi(midi);
}

// ---- the song arranger's band ----

Voice Pluck(double gain, double pan = 0.0) {
    // With no sustain the note dies away by its decay, even while it is held.
    Voice v;
    v.wave = Wave::Triangle;
    v.unison = 2;
    v.detuneCents = 8;
    v.attack = 0.003;
    v.decay = 0.22;
    v.sustain = 0.0;
    v.release = 0.12;
    v.gain = gain;
    v.pan = pan;
    v.cutoff = 2600;
    v.cutoffStart = 2.5;
    v.cutoffDecay = 0.06;
    return v;
}

// Serves three parts: the lead, its quiet octave above, and, with a shorter decay, the body of the
// snare.
Voice Bell(double gain, double pan = 0.0) {
    Voice v;
    v.wave = Wave::Sine;
    v.attack = 0.002;
    v.decay = 0.5;
    v.sustain = 0.0;
    v.release = 0.3;
    v.gain = gain;
    v.pan = pan;
    return v;
}

// The slow attack and long release let one bar's chord blend into the next.
Voice Pad(double gain, double cutoff) {
    Voice v;
    v.wave = Wave::Saw;
    v.unison = 3;
    v.detuneCents = 16;
    v.attack = 0.35;
    v.decay = 0.6;
    v.sustain = 0.75;
    v.release = 0.9;
    v.gain = gain;
    v.cutoff = cutoff;
    v.vibratoHz = 4.5;
    v.vibratoCents = 4;
    return v;
}

Voice Bass(double gain) {
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.004;
    v.decay = 0.18;
    v.sustain = 0.55;
    v.release = 0.08;
    v.gain = gain;
    v.cutoff = 700;
    return v;
}

SoundBank::Entry RenderEffect(const SoundRecipe& recipe, const SoundRecipe::Effect& effect,
                              int rate) {
    Synth s(rate, effect.seconds);
    for (const SoundRecipe::Step& step : effect.steps) {
        std::visit(
            [&s](const auto& st) {
                using T = std::decay_t<decltype(st)>;
                // The last branch takes whatever is not a note, noise or kick, which today is the
                // echo. A new step type needs its own branch here.
                if constexpr (std::is_same_v<T, SoundRecipe::NoteStep>) {
                    s.Note(st.at, st.hold, st.frequency, st.voice);
                } else if constexpr (std::is_same_v<T, SoundRecipe::NoiseStep>) {
                    s.Noise(st.at, st.hit);
                } else if constexpr (std::is_same_v<T, SoundRecipe::KickStep>) {
                    s.Kick(st.at, st.gain);
                } else {
                    s.Echo(st.delay, st.feedback, st.mix);
                }
            },
            step);
    }
    // The fade comes before levelling, so `peak` is the loudest sample of what is really heard.
    s.FadeOutEnd(effect.fadeOut);
    s.Normalise(effect.peak);
    return {s.ToClip(recipe.key), recipe.group, recipe.volume, recipe.pitch, recipe.loop};
}

SoundBank::Entry RenderSong(const SoundRecipe& recipe, const SoundRecipe::Song& song, int rate) {
    // At 100 bpm a beat is 0.6 s and a bar 2.4 s, so four bars loop after 9.6 s.
    const double beat = 60.0 / song.bpm;
    const double bar = 4.0 * beat;
    const double loop = bar * static_cast<double>(song.bars.size());
    // Seconds of room after the loop's end for releases and echoes still sounding there;
    // FoldIntoLoop closes the loop at its musical length.
    const double tail = 2.5;
    Synth dry(rate, loop + tail);
    Synth echoed(rate, loop + tail);
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const SoundRecipe::Chord& chord = song.bars[b];
        const double t0 = bar * static_cast<double>(b);
        for (const double tone : chord.tones) {
            dry.Note(t0, bar * 0.96, Hz(tone - 12), Pad(0.05, song.padCutoff));
        }
        for (int step = 0; step < 8; ++step) {
            // Eighth notes, two to a beat: 0.3 s apart at 100 bpm.
            const double at = t0 + step * beat / 2.0;
            const auto i = static_cast<std::size_t>(step);
            double note = -1;
            // With a bass of 48, R plays 48, F the fifth at 55 and O the octave at 60; a dot
            // leaves -1, which is not played.
            switch (song.bass[i]) {
                case 'R':
                    note = chord.bass;
                    break;
                case 'F':
                    note = chord.bass + 7;
                    break;
                case 'O':
                    note = chord.bass + 12;
                    break;
                default:
                    break;
            }
            if (note > 0) {
                dry.Note(at, beat * 0.45, Hz(note), Bass(0.3));
            }
            const int index = song.arp[i];
            if (index >= 0) {
                const std::size_t n = chord.tones.size();
                // An index past the chord wraps round and climbs an octave each time: with tones
                // 64, 67, 72, index 4 gives tone 1 and one octave, 67 + 12 = 79.
                const double tone = chord.tones[static_cast<std::size_t>(index) % n] +
                                    12.0 * static_cast<double>(static_cast<std::size_t>(index) / n);
                echoed.Note(at, beat * 0.3, Hz(tone), Pluck(song.arpGain, step % 2 ? 0.35 : -0.35));
            }
            const std::size_t leadStep = b * 8 + i;
            if (leadStep < song.lead.size() && song.lead[leadStep] > 0) {
                Voice lead = Bell(0.11, 0.1);
                lead.decay = 0.7;
                echoed.Note(at, beat * 0.4, Hz(song.lead[leadStep]), lead);
                echoed.Note(at, beat * 0.4, Hz(song.lead[leadStep] + 12), Bell(0.025, -0.1));
            }
        }
        // Sixteenth notes, four to a beat, matching the 16 letters of the drum patterns.
        for (int step = 0; step < 16; ++step) {
            const double at = t0 + step * beat / 4.0;
            const auto i = static_cast<std::size_t>(step);
            if (song.kick[i] == 'x') {
                dry.Kick(at, 0.45);
            }
            if (song.snare[i] == 'x') {
                // These values are matched to NoiseHit by position, so changing the order of its
                // members would change the drums without a compile error.
                dry.Noise(at, {0.16, 0.001, 0.07, 0.25, 5200.0, 700.0, 0.05});
                Voice body = Bell(0.08);
                body.decay = 0.05;
                body.glideTo = 0.8;
                dry.Note(at, 0.04, 200, body);
            }
            if (song.hat[i] == 'x') {
                // Steps 2, 6, 10 and 14, halfway between the beats, sound at full strength, the
                // others at 0.6 of it.
                const double accent = step % 4 == 2 ? 1.0 : 0.6;
                dry.Noise(at, {0.05 * accent, 0.0005, 0.018, 0.08, 0.0, 7000.0, 0.3});
            }
        }
    }
    // The echo works on what has been played so far, so it must follow the last note. Its delay is
    // three quarters of a beat, 0.45 s at 100 bpm. Levelling comes last, because mixing and
    // folding both add sound together and change the peak.
    echoed.Echo(beat * 0.75, 0.35, 0.6);
    dry.Mix(echoed, 1.0);
    dry.FoldIntoLoop(loop);
    dry.Normalise(0.5);
    return {dry.ToClip(recipe.key), recipe.group, recipe.volume, recipe.pitch, recipe.loop};
}

}  // namespace

SoundBank::Entry SoundRenderer::Render(const SoundRecipe& recipe, int sampleRate) {
    if (const auto* song = std::get_if<SoundRecipe::Song>(&recipe.sound)) {
        return RenderSong(recipe, *song, sampleRate);
    }
    return RenderEffect(recipe, std::get<SoundRecipe::Effect>(recipe.sound), sampleRate);
}

}  // namespace Engine::Audio
