#include "platform/audio/GameSounds.h"

#include <future>
#include <string_view>

#include "platform/audio/Synth.h"

namespace Engine::Audio::GameSounds {

namespace {

using Wave = Synth::Wave;
using Voice = Synth::Voice;
using Noise = Synth::NoiseHit;

double Hz(double midi) {
    return Synth::Midi(midi);
}

// ---- voices ----

Voice Pluck(double gain, double pan = 0.0) {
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
    v.subOctave = 0.0;
    return v;
}

void Click(Synth& s, double at, double gain) {
    s.Noise(at, {gain, 0.0005, 0.004, 0.02, 0.0, 1800.0, 0.0});
}

// ---- short sounds ----

SoundBank::Entry Finish(Synth& s, const std::string& key, AudioGroupId group, double peak) {
    s.FadeOutEnd(0.02);
    s.Normalise(peak);
    return {s.ToClip(key), group, 1.0, 1.0, false};
}

SoundBank::Entry Button(int rate) {
    Synth s(rate, 0.16);
    Voice pop = Bell(0.5);
    pop.decay = 0.05;
    pop.release = 0.03;
    pop.glideTo = 0.7;
    s.Note(0.0, 0.05, 1050, pop);
    Voice body = Pluck(0.2);
    body.decay = 0.06;
    s.Note(0.0, 0.04, 525, body);
    Click(s, 0.0, 0.12);
    return Finish(s, "Button", AudioGroupId::UI, 0.55);
}

SoundBank::Entry Popup(int rate, bool opening) {
    Synth s(rate, 0.42);
    Voice swoop = Bell(0.35);
    swoop.decay = 0.16;
    swoop.release = 0.06;
    swoop.glideTo = opening ? 2.0 : 0.5;
    s.Note(0.0, 0.14, opening ? 380 : 760, swoop);
    const double first = opening ? 76 : 83;
    const double second = opening ? 83 : 76;
    s.Note(0.03, 0.06, Hz(first), Pluck(0.22, -0.2));
    s.Note(0.10, 0.12, Hz(second), Pluck(0.22, 0.2));
    s.Note(0.10, 0.12, Hz(second + 12), Bell(0.06));
    return Finish(s, opening ? "PopupOpen" : "PopupClose", AudioGroupId::UI, 0.5);
}

SoundBank::Entry CarSelect(int rate) {
    Synth s(rate, 0.2);
    Voice tock = Pluck(0.4);
    tock.decay = 0.07;
    tock.glideTo = 0.85;
    s.Note(0.0, 0.05, 660, tock);
    Voice ping = Bell(0.12);
    ping.decay = 0.08;
    s.Note(0.0, 0.05, 1320, ping);
    Click(s, 0.0, 0.18);
    return Finish(s, "Car Select", AudioGroupId::FX, 0.6);
}

// Water sort: a glassy tick as a tube lifts.
SoundBank::Entry TubeUp(int rate) {
    Synth s(rate, 0.25);
    Voice glass = Bell(0.22);
    glass.decay = 0.09;
    glass.glideTo = 1.12;
    s.Note(0.0, 0.06, 1760, glass);
    Voice body = Pluck(0.18);
    body.decay = 0.05;
    s.Note(0.0, 0.04, 880, body);
    return Finish(s, "Tube Up", AudioGroupId::FX, 0.5);
}

// Water sort: liquid running into a tube, a filtered rush with rising bubbles.
SoundBank::Entry PourSound(int rate) {
    Synth s(rate, 0.9);
    s.Noise(0.0, {0.22, 0.05, 0.45, 0.85, 1800.0, 250.0, 0.0});
    for (int k = 0; k < 7; ++k) {
        Voice bubble = Bell(0.08, k % 2 ? 0.25 : -0.25);
        bubble.decay = 0.05;
        bubble.glideTo = 1.6;
        s.Note(0.06 + 0.1 * k, 0.04, 500 + 70 * k, bubble);
    }
    return Finish(s, "Pour", AudioGroupId::FX, 0.45);
}

// Water sort: a tube full of one colour rings.
SoundBank::Entry TubeFull(int rate) {
    Synth s(rate, 0.6);
    s.Note(0.0, 0.2, Hz(84), Bell(0.18, -0.2));
    s.Note(0.07, 0.25, Hz(88), Bell(0.16, 0.2));
    s.Note(0.14, 0.3, Hz(91), Bell(0.14));
    return Finish(s, "Tube Full", AudioGroupId::FX, 0.5);
}

SoundBank::Entry CarMoveEnd(int rate) {
    Synth s(rate, 0.3);
    s.Kick(0.0, 0.6);
    s.Noise(0.0, {0.35, 0.001, 0.03, 0.15, 900.0, 0.0, 0.0});
    Voice knock = Pluck(0.3);
    knock.decay = 0.05;
    s.Note(0.0, 0.03, 310, knock);
    return Finish(s, "Car Move End", AudioGroupId::FX, 0.6);
}

SoundBank::Entry CarStart(int rate) {
    Synth s(rate, 1.25);
    // The starter's crank, then the engine revs up and settles to an idle.
    for (int i = 0; i < 3; ++i) {
        s.Noise(0.02 + 0.07 * i, {0.25, 0.002, 0.02, 0.06, 1200.0, 200.0, 0.0});
    }
    Voice engine;
    engine.wave = Wave::Saw;
    engine.unison = 2;
    engine.detuneCents = 30;
    engine.attack = 0.05;
    engine.decay = 0.2;
    engine.sustain = 0.9;
    engine.release = 0.1;
    engine.gain = 0.5;
    engine.cutoff = 1400;  // keeps the harmonics a phone speaker can play
    engine.tremoloHz = 24;
    engine.tremoloDepth = 0.55;
    engine.subOctave = 0.6;
    engine.glideTo = 2.4;
    s.Note(0.2, 0.42, 44, engine);
    Voice idle = engine;
    idle.attack = 0.08;
    idle.glideTo = 0.7;
    idle.release = 0.3;
    idle.tremoloHz = 18;
    s.Note(0.58, 0.35, 44 * 2.4, idle);
    s.Noise(0.2, {0.12, 0.05, 0.4, 0.9, 350.0, 0.0, 0.0});
    return Finish(s, "Car Start", AudioGroupId::FX, 0.6);
}

SoundBank::Entry CoinSound(int rate) {
    Synth s(rate, 0.6);
    Voice chip;
    chip.wave = Wave::Square;
    chip.attack = 0.002;
    chip.decay = 0.06;
    chip.sustain = 0.5;
    chip.release = 0.02;
    chip.gain = 0.16;
    chip.cutoff = 4200;
    s.Note(0.0, 0.07, Hz(83), chip);
    chip.decay = 0.3;
    chip.sustain = 0.0;
    chip.release = 0.2;
    s.Note(0.07, 0.25, Hz(88), chip);
    s.Note(0.07, 0.25, Hz(100), Bell(0.1, 0.3));
    return Finish(s, "Coin", AudioGroupId::UI, 0.55);
}

SoundBank::Entry WinSound(int rate) {
    Synth s(rate, 2.6);
    const double arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        s.Note(0.11 * i, 0.1, Hz(arpeggio[i]), Pluck(0.3, -0.3 + 0.2 * i));
        s.Note(0.11 * i, 0.1, Hz(arpeggio[i] + 12), Bell(0.08));
    }
    Voice brass = Pad(0.12, 2600);
    brass.attack = 0.04;
    brass.decay = 0.3;
    brass.sustain = 0.6;
    brass.release = 0.7;
    for (const double note : {60.0, 67.0, 72.0, 76.0, 79.0}) {
        s.Note(0.46, 0.8, Hz(note), brass);
    }
    s.Note(0.46, 0.8, Hz(48), Bass(0.3));
    const double sparkle[] = {96, 100, 103, 108, 103};
    for (int i = 0; i < 5; ++i) {
        s.Note(0.5 + 0.08 * i, 0.05, Hz(sparkle[i]), Bell(0.05, i % 2 == 0 ? -0.5 : 0.5));
    }
    s.Kick(0.46, 0.3);
    s.Noise(0.46, {0.1, 0.001, 0.25, 0.8, 0.0, 6000.0, 0.0});
    s.Echo(0.17, 0.3, 0.35);
    return Finish(s, "Win", AudioGroupId::UI, 0.6);
}

SoundBank::Entry LoseSound(int rate) {
    Synth s(rate, 2.4);
    Voice soft = Pluck(0.3);
    soft.decay = 0.4;
    soft.sustain = 0.3;
    soft.release = 0.25;
    soft.cutoff = 1800;
    const double phrase[] = {67, 65, 63, 60};
    for (int i = 0; i < 3; ++i) {
        s.Note(0.3 * i, 0.22, Hz(phrase[i]), soft);
    }
    Voice last = soft;
    last.sustain = 0.5;
    last.release = 0.6;
    last.vibratoHz = 5;
    last.vibratoCents = 15;
    s.Note(0.9, 0.6, Hz(phrase[3]), last);
    s.Note(0.9, 0.6, Hz(48), Bass(0.25));
    Voice pad = Pad(0.06, 900);
    for (const double note : {56.0, 60.0, 63.0}) {
        s.Note(0.0, 1.2, Hz(note), pad);
    }
    s.Echo(0.22, 0.25, 0.25);
    return Finish(s, "Lose", AudioGroupId::UI, 0.5);
}

// ---- music ----

struct Chord {
    double bass;                // MIDI note of the bass root
    std::vector<double> tones;  // chord tones in the arpeggio's octave
};

struct Song {
    std::string key;
    double bpm;
    std::vector<Chord> bars;
    std::string_view kick;  // 16 steps per bar, 'x' hits
    std::string_view snare;
    std::string_view hat;
    std::string_view bass;     // 8 steps per bar: R root, F fifth, O octave, '.' nothing
    std::vector<int> arp;      // 8 steps per bar: index into tones (+ octave), -1 rest
    std::vector<double> lead;  // 8 steps per bar over the whole song, -1 rest
    double padCutoff;
    double arpGain;
};

const std::vector<Song>& Songs() {
    static const std::vector<Song> songs{
        {"Background",
         100,
         {{48, {64, 67, 72}}, {43, {62, 67, 71}}, {45, {64, 69, 72}}, {41, {65, 69, 72}}},
         "x.......x.....x.",
         "....x.......x...",
         "..x...x...x...x.",
         "R..R.F.O",
         {0, 1, 2, 3, 2, 1, 3, 1},
         {76, -1, 79, -1, 76, 74, 72, -1, 74, -1, -1, -1, 71, -1, 74, -1,
          72, -1, 76, -1, 79, -1, 81, 79, 77, -1, 76, -1, 74, -1, -1, -1},
         1300,
         0.09},
        {"Background 1",
         88,
         {{38, {62, 65, 69, 72}},
          {43, {59, 62, 65, 67}},
          {36, {60, 64, 67, 71}},
          {45, {57, 60, 64, 67}}},
         "x.....x...x.....",
         "....x.......x...",
         "x.x.x.x.x.x.x.x.",
         "R...F.R.",
         {0, -1, 2, 1, 3, -1, 2, 4},
         {},
         1000,
         0.11},
        {"Background 2",
         120,
         {{43, {62, 67, 71}},
          {38, {62, 66, 69}},
          {40, {64, 67, 71}},
          {36, {64, 67, 72}},
          {43, {62, 67, 71}},
          {38, {62, 66, 69}},
          {36, {64, 67, 72}},
          {38, {62, 66, 69}}},
         "x...x...x...x...",
         "....x.......x...",
         "xxx.xxx.xxx.xxx.",
         "R.RFR.RO",
         {0, 2, 1, 2, 3, 2, 1, 2},
         {},
         1700,
         0.08},
        {"Background 3",
         80,
         {{45, {64, 69, 72}}, {41, {65, 69, 72}}, {48, {64, 67, 72}}, {43, {62, 67, 71}}},
         "x.........x.....",
         "................",
         "....x.......x...",
         "R.....F.",
         {0, 1, 2, 1, 3, 2, 1, 2},
         {76, -1, -1, 74, 72, -1, 69, -1, 72, -1, -1, -1, -1, -1, -1, -1,
          67, -1, 72, -1, 74, -1, 76, -1, 74, -1, -1, -1, 71, -1, -1, -1},
         800,
         0.1},
    };
    return songs;
}

SoundBank::Entry RenderSong(const Song& song, int rate) {
    const double beat = 60.0 / song.bpm;
    const double bar = 4.0 * beat;
    const double loop = bar * static_cast<double>(song.bars.size());
    const double tail = 2.5;
    Synth dry(rate, loop + tail);
    Synth echoed(rate, loop + tail);
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Chord& chord = song.bars[b];
        const double t0 = bar * static_cast<double>(b);
        for (const double tone : chord.tones) {
            dry.Note(t0, bar * 0.96, Hz(tone - 12), Pad(0.05, song.padCutoff));
        }
        for (int step = 0; step < 8; ++step) {
            const double at = t0 + step * beat / 2.0;
            double note = -1;
            switch (song.bass[static_cast<std::size_t>(step)]) {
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
            const int index = song.arp[static_cast<std::size_t>(step)];
            if (index >= 0) {
                const std::size_t n = chord.tones.size();
                const double tone = chord.tones[static_cast<std::size_t>(index) % n] +
                                    12.0 * static_cast<double>(static_cast<std::size_t>(index) / n);
                echoed.Note(at, beat * 0.3, Hz(tone), Pluck(song.arpGain, step % 2 ? 0.35 : -0.35));
            }
            const std::size_t leadStep = b * 8 + static_cast<std::size_t>(step);
            if (leadStep < song.lead.size() && song.lead[leadStep] > 0) {
                Voice lead = Bell(0.11, 0.1);
                lead.decay = 0.7;
                echoed.Note(at, beat * 0.4, Hz(song.lead[leadStep]), lead);
                echoed.Note(at, beat * 0.4, Hz(song.lead[leadStep] + 12), Bell(0.025, -0.1));
            }
        }
        for (int step = 0; step < 16; ++step) {
            const double at = t0 + step * beat / 4.0;
            const auto i = static_cast<std::size_t>(step);
            if (song.kick[i] == 'x') {
                dry.Kick(at, 0.45);
            }
            if (song.snare[i] == 'x') {
                dry.Noise(at, {0.16, 0.001, 0.07, 0.25, 5200.0, 700.0, 0.05});
                Voice body = Bell(0.08);
                body.decay = 0.05;
                body.glideTo = 0.8;
                dry.Note(at, 0.04, 200, body);
            }
            if (song.hat[i] == 'x') {
                const double accent = step % 4 == 2 ? 1.0 : 0.6;
                dry.Noise(at, {0.05 * accent, 0.0005, 0.018, 0.08, 0.0, 7000.0, 0.3});
            }
        }
    }
    echoed.Echo(beat * 0.75, 0.35, 0.6);
    dry.Mix(echoed, 1.0);
    dry.FoldIntoLoop(loop);
    dry.Normalise(0.5);
    return {dry.ToClip(song.key), AudioGroupId::Music, 1.0, 1.0, true};
}

}  // namespace

const std::vector<std::string>& EffectKeys() {
    static const std::vector<std::string> keys{
        "Car Select", "Car Move End", "Car Start", "Button",  "PopupOpen", "PopupClose",
        "Coin",       "Win",          "Lose",      "Tube Up", "Pour",      "Tube Full"};
    return keys;
}

const std::vector<std::string>& MusicKeys() {
    static const std::vector<std::string> keys{"Background", "Background 1", "Background 2",
                                               "Background 3"};
    return keys;
}

SoundBank::Entry Render(const std::string& key, int rate) {
    if (key == "Car Select")
        return CarSelect(rate);
    if (key == "Car Move End")
        return CarMoveEnd(rate);
    if (key == "Car Start")
        return CarStart(rate);
    if (key == "Button")
        return Button(rate);
    if (key == "PopupOpen")
        return Popup(rate, true);
    if (key == "PopupClose")
        return Popup(rate, false);
    if (key == "Coin")
        return CoinSound(rate);
    if (key == "Win")
        return WinSound(rate);
    if (key == "Lose")
        return LoseSound(rate);
    if (key == "Tube Up")
        return TubeUp(rate);
    if (key == "Pour")
        return PourSound(rate);
    if (key == "Tube Full")
        return TubeFull(rate);
    for (const Song& song : Songs()) {
        if (song.key == key) {
            return RenderSong(song, rate);
        }
    }
    return {};
}

void RegisterAll(SoundBank& bank, int rate) {
    // The loops are the long part; each renders on its own thread while this one does the
    // short sounds.
    std::vector<std::future<SoundBank::Entry>> music;
    for (const std::string& key : MusicKeys()) {
        music.push_back(std::async(std::launch::async, [key, rate] { return Render(key, rate); }));
    }
    for (const std::string& key : EffectKeys()) {
        bank.Register(key, Render(key, rate));
    }
    for (std::size_t i = 0; i < music.size(); ++i) {
        bank.Register(MusicKeys()[i], music[i].get());
    }
}

}  // namespace Engine::Audio::GameSounds
