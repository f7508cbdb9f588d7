/*
 * Opens the real output on SDL's dummy driver and on a driver name that does not exist, and checks
 * that a clip played through the mixer runs to its end either way. Both tests choose the driver
 * through the environment before Open, then poll the mixer, because the sound is consumed on
 * another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/AudioProbe.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace {

using namespace Engine::Audio;
using namespace std::chrono_literals;

// Waits up to two seconds for a condition the audio thread brings about.
template <typename Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    // Asks once more, so a change during the last sleep still counts.
    return condition();
}

TEST(AudioOutputTest, DummyDeviceOpensAndPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer;
    std::vector<std::string> warnings;
    auto output = AudioOutput::Open(mixer, [&](std::string_view w) { warnings.emplace_back(w); });
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->IsSilent());
    EXPECT_EQ(output->DeviceName(), "dummy");
    EXPECT_TRUE(warnings.empty());
    const SourceId id = mixer.Play(AudioTest::Tone(440, 0.1), AudioGroupId::UI);
    EXPECT_TRUE(Eventually([&] { return !mixer.IsPlaying(id); }));
    // The tone is 0.1 * 48000 = 4800 frames long, so a mixer that has finished it must have
    // rendered past that.
    EXPECT_GT(mixer.RenderedFrames(), 4800u);
}

TEST(AudioOutputTest, NoDeviceFallsBackToSilenceWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioMixer mixer;
    std::vector<std::string> warnings;
    auto output = AudioOutput::Open(mixer, [&](std::string_view w) { warnings.emplace_back(w); });
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->IsSilent());
    EXPECT_EQ(warnings.size(), 1u);
    // Time still passes for the sounds: a short one ends as if it had been heard.
    const SourceId id = mixer.Play(AudioTest::Tone(440, 0.1), AudioGroupId::FX);
    EXPECT_TRUE(Eventually([&] { return !mixer.IsPlaying(id); }));
}

}  // namespace
