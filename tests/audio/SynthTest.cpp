#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Synth.h"

namespace {

using namespace Engine::Audio;

TEST(SynthTest, FoldIntoLoopCarriesTheTailOverTheSeam) {
    const int rate = 8000;
    Synth::Voice v;
    v.wave = Synth::Wave::Sine;
    v.attack = 0.01;
    v.decay = 0.01;
    v.sustain = 1.0;
    v.release = 0.05;
    Synth whole(rate, 2.0);
    whole.Note(0.8, 0.5, 200, v);  // sounds from 0.8 s to 1.35 s
    Synth looped(rate, 2.0);
    looped.Note(0.8, 0.5, 200, v);
    looped.FoldIntoLoop(1.0);
    ASSERT_EQ(looped.Frames(), 8000u);
    const auto wholeClip = whole.ToClip("whole");
    const auto loopedClip = looped.ToClip("looped");
    const auto& a = wholeClip->Samples();
    const auto& b = loopedClip->Samples();
    // What sounded past the loop's end now sounds at its start, sample for sample.
    for (std::size_t i = 0; i < 8000; ++i) {
        ASSERT_FLOAT_EQ(b[2 * i], a[2 * i] + a[2 * (i + 8000)]) << i;
    }
    EXPECT_GT(std::abs(b[2 * 800]), 0.05f);  // 0.1 s: the folded tail is there
}

TEST(SynthTest, NotesFollowPitchEnvelopeAndPan) {
    const int rate = 48000;
    Synth s(rate, 1.0);
    Synth::Voice v;
    v.wave = Synth::Wave::Square;
    v.sustain = 1.0;
    v.release = 0.01;
    v.pan = -1.0;  // hard left
    s.Note(0.0, 0.5, Synth::Midi(69), v);
    const auto clip = s.ToClip("a");
    const auto& x = clip->Samples();
    int crossings = 0;
    double right = 0;
    for (std::size_t i = 1; i < rate / 2; ++i) {
        crossings += (x[2 * i] >= 0) != (x[2 * (i - 1)] >= 0) ? 1 : 0;
        right = std::max(right, static_cast<double>(std::abs(x[2 * i + 1])));
    }
    EXPECT_NEAR(crossings, 440, 4);  // A4 for half a second: 220 cycles, 440 crossings
    EXPECT_LT(right, 1e-6);
    EXPECT_EQ(x[2 * (rate - 1)], 0.0f);  // released long before the end
    EXPECT_NEAR(Synth::Midi(57), 220.0, 1e-9);
}

}  // namespace
