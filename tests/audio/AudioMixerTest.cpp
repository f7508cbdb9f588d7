/*
 * Checks the mixer by its rendered output, with no sound device: a test sets up sources and
 * volumes, renders a stretch of sound and compares its level with the one worked out by hand.
 * Mixer time moves only as frames are rendered, so the lengths passed to RenderRms act as the
 * clock for clip ends and fades, and the order of those calls matters. Each test builds its own
 * mixers, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/AudioProbe.h"
#include "platform/audio/AudioMixer.h"

namespace {

using namespace Engine::Audio;
using AudioTest::RenderRms;
using AudioTest::Tone;

// A test tone peaks at 0.25, and a sine's RMS is its peak over the square root of 2: about 0.1768.
constexpr double kToneRms = 0.25 / 1.41421356;

TEST(AudioMixerTest, DecibelConversions) {
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.5), -6.0206, 1e-3);
    // Silence gives a floor of -144 dB instead of minus infinity; the table below uses the same
    // value to switch a parameter off.
    EXPECT_EQ(AudioMixer::LinearToDecibel(0.0), -144.0);
    EXPECT_NEAR(AudioMixer::DecibelToLinear(-6.0206), 0.5, 1e-4);
}

TEST(AudioMixerTest, GroupVolumesMutesMasterAndParametersScaleTheMix) {
    struct Case {
        const char* what;
        std::function<void(AudioMixer&)> set;
        double fxFactor;     // expected level of the FX sound
        double musicFactor;  // expected level of the music
    } cases[] = {
        {"untouched", [](AudioMixer&) {}, 1.0, 1.0},
        {"FX at half", [](AudioMixer& m) { m.SetGroupVolume(AudioGroupId::FX, 0.5); }, 0.5, 1.0},
        {"FX muted", [](AudioMixer& m) { m.SetGroupMuted(AudioGroupId::FX, true); }, 0.0, 1.0},
        {"master at quarter", [](AudioMixer& m) { m.SetMasterVolume(0.25); }, 0.25, 0.25},
        {"game sounds -6 dB", [](AudioMixer& m) { m.SetFloat("SFXGameplay_Vol", -6.0206); }, 0.5,
         1.0},
        {"music off", [](AudioMixer& m) { m.SetFloat("BGM_Vol", -144); }, 1.0, 0.0},
        {"master off", [](AudioMixer& m) { m.SetFloat("Master_Vol", -144); }, 0.0, 0.0},
        {"UI muted only", [](AudioMixer& m) { m.SetGroupMuted(AudioGroupId::UI, true); }, 1.0, 1.0},
        {"music group paused", [](AudioMixer& m) { m.PauseGroup(AudioGroupId::Music); }, 1.0, 0.0},
        {"all paused", [](AudioMixer& m) { m.PauseAll(); }, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // Each sound gets a fresh mixer with the setting applied before Play, so one case cannot
        // colour the next.
        for (const bool music : {false, true}) {
            AudioMixer mixer;
            c.set(mixer);
            mixer.Play(Tone(440, 1.0), music ? AudioGroupId::Music : AudioGroupId::FX,
                       {1.0, 1.0, true, 0.0});
            RenderRms(mixer, 0.05);  // let smoothing settle
            const double expected = (music ? c.musicFactor : c.fxFactor) * kToneRms;
            // The tolerance is 1% of the full tone even where silence is expected. At -6.0206 dB
            // the FX level must be 0.5 * 0.1768 = 0.0884, give or take 0.0018.
            EXPECT_NEAR(RenderRms(mixer, 0.2), expected, 0.01 * kToneRms + 1e-6)
                << c.what << (music ? " (music)" : " (fx)");
        }
    }
    AudioMixer mixer;
    double value = 0;
    EXPECT_TRUE(mixer.SetFloat("BGM_Lowpass_Cutoff", 5875));
    EXPECT_TRUE(mixer.GetFloat("BGM_Lowpass_Cutoff", value));
    EXPECT_EQ(value, 5875);
    // A name the mixer does not know is refused by both the setter and the getter.
    EXPECT_FALSE(mixer.SetFloat("Voice_Vol", 0));
    EXPECT_FALSE(mixer.GetFloat("Voice_Vol", value));
}

TEST(AudioMixerTest, OneShotsEndLoopsContinueAndStaleHandlesAreHarmless) {
    AudioMixer mixer;
    const auto clip = Tone(440, 0.2);
    const SourceId once = mixer.Play(clip, AudioGroupId::FX);
    const SourceId fast = mixer.Play(clip, AudioGroupId::FX, {1.0, 2.0, false, 0.0});
    const SourceId loop = mixer.Play(clip, AudioGroupId::Ambient, {1.0, 1.0, true, 0.0});
    // At 0.15 s the 0.2 s one-shot is still running; the next 0.1 s takes it past its end, while
    // the loop wraps round and goes on.
    RenderRms(mixer, 0.15);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_FALSE(mixer.IsPlaying(fast));  // double speed: done after 0.1 s
    RenderRms(mixer, 0.1);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.ClipOf(once), nullptr);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_EQ(mixer.ClipOf(loop), clip);
    // The freed slot plays something new; the old handle must not reach it.
    const SourceId next = mixer.Play(Tone(660, 1.0), AudioGroupId::FX);
    mixer.Stop(once);
    mixer.SetSourceVolume(once, 0.0);
    EXPECT_TRUE(mixer.IsPlaying(next));
    // The loop at 440 Hz and the new tone at 660 Hz add in power, so two equal levels give 0.1768
    // * 1.414 = 0.25. Had the old handle silenced the new sound, only 0.1768 would remain.
    EXPECT_NEAR(RenderRms(mixer, 0.1), kToneRms * std::sqrt(2.0), 0.01);
    mixer.Pause(loop);
    EXPECT_TRUE(mixer.IsPaused(loop));
    // A paused source still counts as one to stop; the two one-shots of the same clip have already
    // ended, hence 1.
    EXPECT_EQ(mixer.StopClip(*clip), 1);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    EXPECT_EQ(mixer.Play(nullptr, AudioGroupId::FX), kNoSource);
}

TEST(AudioMixerTest, PanMovesASoundBetweenTheSides) {
    AudioMixer mixer;
    // The fifth value is the pan, here fully left.
    const SourceId id = mixer.Play(Tone(440, 1.0), AudioGroupId::FX, {1, 1, true, 0, -1.0});
    std::vector<float> out(2 * 4800);
    mixer.Render(out.data(), 4800);
    mixer.SetSourcePan(id, 0.5);
    mixer.Render(out.data(), 4800);
    double left = 0;
    double right = 0;
    // Only the second half of the block is measured, after the pan change has settled. Those 2400
    // frames are 0.05 s, or 22 cycles at 440 Hz, enough to meet the peak.
    for (std::size_t i = 2400; i < 4800; ++i) {
        left = std::max(left, static_cast<double>(std::abs(out[2 * i])));
        right = std::max(right, static_cast<double>(std::abs(out[2 * i + 1])));
    }
    // Panning half right leaves the right side at its full 0.25 and halves the left to 0.125.
    EXPECT_NEAR(right, 0.25, 0.01);
    EXPECT_NEAR(left, 0.125, 0.01);
}

TEST(AudioMixerTest, FullPoolCutsTheOldestOneShotButNeverALoop) {
    // With three slots, the third one-shot finds the pool full. The loop is the oldest source but
    // is passed over, so the first one-shot gives up its slot.
    AudioMixer mixer(48000, 3);
    const SourceId loop = mixer.Play(Tone(220, 1.0), AudioGroupId::Music, {1, 1, true, 0});
    const SourceId first = mixer.Play(Tone(330, 1.0), AudioGroupId::FX);
    const SourceId second = mixer.Play(Tone(440, 1.0), AudioGroupId::FX);
    const SourceId third = mixer.Play(Tone(550, 1.0), AudioGroupId::FX);
    EXPECT_NE(third, kNoSource);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));

    // When a loop holds the only slot there is nothing to cut, and Play returns kNoSource.
    AudioMixer loops(48000, 1);
    loops.Play(Tone(220, 1.0), AudioGroupId::Music, {1, 1, true, 0});
    EXPECT_EQ(loops.Play(Tone(330, 1.0), AudioGroupId::FX), kNoSource);
}

TEST(AudioMixerTest, CrossfadeReachesTheNewClipAndStopsTheOld) {
    AudioMixer mixer;
    const auto first = Tone(220, 2.0);
    const auto second = Tone(330, 2.0);
    const SourceId a = mixer.Crossfade(first, AudioGroupId::Music, 0.0, {1, 1, true, 0});
    EXPECT_NEAR(RenderRms(mixer, 0.2), kToneRms, 0.005);
    // Asking for the clip that is already playing in the group returns the running source instead
    // of starting it again.
    EXPECT_EQ(mixer.Crossfade(first, AudioGroupId::Music, 1.0, {1, 1, true, 0}), a);  // continues
    const SourceId b = mixer.Crossfade(second, AudioGroupId::Music, 1.0, {1, 1, true, 0});
    EXPECT_NE(a, b);
    RenderRms(mixer, 0.5);
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    // Halfway through the 1 s fade both sources play; this brings the total to 1.05 s, past the
    // end, where the old one must be gone.
    RenderRms(mixer, 0.55);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 1);
    EXPECT_NEAR(RenderRms(mixer, 0.2), kToneRms, 0.005);
}

TEST(AudioMixerTest, FadesRunInRenderedTime) {
    AudioMixer mixer;
    mixer.Play(Tone(440, 5.0), AudioGroupId::Music, {1, 1, true, 0});
    mixer.PauseGroup(AudioGroupId::Music);
    EXPECT_EQ(RenderRms(mixer, 0.1), 0.0);
    mixer.ResumeGroup(AudioGroupId::Music, 1.5);
    // The first 0.1 s covers only a fifteenth of the 1.5 s fade, so the level must still be below
    // 20%.
    const double early = RenderRms(mixer, 0.1);
    RenderRms(mixer, 1.5);
    EXPECT_LT(early, 0.2 * kToneRms);
    EXPECT_NEAR(RenderRms(mixer, 0.1), kToneRms, 0.005);

    mixer.SetGlobalVolume(0.0, 1.0);
    RenderRms(mixer, 0.5);
    // The fade is linear: 0.5 s into a 1 s fade from 1 to 0 the volume is 0.5, and after 1.1 s it
    // rests at exactly 0.
    EXPECT_NEAR(mixer.GlobalVolume(), 0.5, 0.01);
    RenderRms(mixer, 0.6);
    EXPECT_EQ(mixer.GlobalVolume(), 0.0);
    EXPECT_EQ(RenderRms(mixer, 0.1), 0.0);
    // Paused and silent stretches count too: 0.1 + 0.1 + 1.5 + 0.1 + 0.5 + 0.6 + 0.1 = 3.0 s, or
    // 144000 frames. The added 0.5 rounds before the cast truncates.
    EXPECT_EQ(mixer.RenderedFrames(), static_cast<std::uint64_t>(48000 * 3.0 + 0.5));
}

TEST(AudioMixerTest, MusicLowPassMufflesOnlyTheMusic) {
    // The FX pass is the control: the same tone must keep its full level there, which shows that
    // the cutoff touches the music group alone.
    for (const AudioGroupId group : {AudioGroupId::Music, AudioGroupId::FX}) {
        AudioMixer mixer;
        mixer.SetFloat("BGM_Lowpass_Cutoff", 500);
        mixer.Play(Tone(6000, 1.0), group, {1, 1, true, 0});
        RenderRms(mixer, 0.05);
        const double level = RenderRms(mixer, 0.2);
        if (group == AudioGroupId::Music) {
            // The tone lies at 12 times the cutoff, where a first-order filter would still let
            // about 8% through; the 2% limit asks for a steeper one.
            EXPECT_LT(level, 0.02 * kToneRms);
        } else {
            EXPECT_NEAR(level, kToneRms, 0.005);
        }
    }
}

}  // namespace
