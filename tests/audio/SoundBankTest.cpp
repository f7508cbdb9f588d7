#include <gtest/gtest.h>

#include "audio/AudioProbe.h"
#include "platform/audio/SoundBank.h"

namespace {

using namespace Engine::Audio;

TEST(SoundBankTest, KeyedClipsPlayInTheirGroupAndMissingKeysOnlyWarnOnce) {
    std::vector<std::string> warnings;
    SoundBank bank([&](std::string_view w) { warnings.emplace_back(w); });
    bank.Register("Car Select", {AudioTest::Tone(500, 0.3), AudioGroupId::FX, 0.5, 1.0, false});
    bank.Register("Background", {AudioTest::Tone(200, 1.0), AudioGroupId::Music, 1.0, 1.0, true});
    AudioMixer mixer;

    const SourceId select = bank.Play(mixer, "Car Select");
    EXPECT_TRUE(mixer.IsPlaying(select));
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::FX), 1);
    EXPECT_EQ(bank.Crossfade(mixer, "Background", 0.5), bank.Crossfade(mixer, "Background", 0.5));
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 1);

    EXPECT_EQ(bank.Play(mixer, "Car Crash"), kNoSource);
    EXPECT_EQ(bank.Crossfade(mixer, "Car Crash", 1.0), kNoSource);
    bank.Stop(mixer, "Car Crash");
    EXPECT_EQ(mixer.ActiveSources(), 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Car Crash"), std::string::npos);
    EXPECT_EQ(bank.Find("Car Crash"), nullptr);
    EXPECT_EQ(warnings.size(), 1u);  // Find is a quiet question

    bank.Stop(mixer, "Background");
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 0);
    // The entry's own volume applies: 0.5 of the tone's level.
    EXPECT_NEAR(AudioTest::RenderRms(mixer, 0.1), 0.5 * 0.25 / 1.41421356, 0.005);
}

}  // namespace
