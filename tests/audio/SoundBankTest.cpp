/*
 * Drives a sound bank against a mixer that no device pulls, so the sources stay put until the test
 * renders. One test registers finished clips and plays, crossfades and stops them by key; the
 * other registers futures and fulfils them by hand, to show when the bank waits and when it warns.
 * Warnings go through a callback into a local vector, which must outlive the bank and so is
 * declared first.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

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
    // The second crossfade to the same key returns the source already running, so the music group
    // still holds one source.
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

    // With the music gone Car Select is the one source left, so the level below is its own.
    bank.Stop(mixer, "Background");
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 0);
    // The entry's own volume applies: 0.5 of the tone's level.
    EXPECT_NEAR(AudioTest::RenderRms(mixer, 0.1), 0.5 * 0.25 / 1.41421356, 0.005);
}

}  // namespace

namespace {

TEST(SoundBankTest, ASoundStillBeingMadeIsWaitedForOnlyWhenAskedFor) {
    using namespace Engine::Audio;
    std::vector<std::string> warnings;
    SoundBank bank([&](std::string_view w) { warnings.emplace_back(w); });
    std::promise<SoundBank::Entry> win;
    std::promise<SoundBank::Entry> broken;
    std::promise<SoundBank::Entry> failed;
    bank.RegisterPending("Win", win.get_future().share());
    bank.RegisterPending("Broken", broken.get_future().share());
    bank.RegisterPending("Failed", failed.get_future().share());
    EXPECT_FALSE(bank.AllReady());
    EXPECT_EQ(bank.Size(), 3u);

    // Made on another thread while the game asks for it.
    std::thread maker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        win.set_value({AudioTest::Tone(600, 0.2), AudioGroupId::UI, 1.0, 1.0, false});
    });
    // Blocks until the maker has set the value, about 20 ms later.
    const SoundBank::Entry* entry = bank.Find("Win");
    // Joined before the first ASSERT: that returns from the test on failure, and destroying a
    // joinable thread terminates the program.
    maker.join();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->group, AudioGroupId::UI);

    // A sound that could not be made, or whose making failed, is not there and warns once.
    broken.set_value({});
    failed.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
    // Ready means no longer pending; a future holding an exception counts too.
    EXPECT_TRUE(bank.AllReady());
    AudioMixer mixer;
    EXPECT_EQ(bank.Play(mixer, "Broken"), kNoSource);
    EXPECT_EQ(bank.Play(mixer, "Failed"), kNoSource);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_NE(bank.Play(mixer, "Win"), kNoSource);

    // A sound registered again replaces the one still being made.
    std::promise<SoundBank::Entry> never;
    // This promise is not fulfilled, so Find below would block if the bank still held the pending
    // entry.
    bank.RegisterPending("Lose", never.get_future().share());
    bank.Register("Lose", {AudioTest::Tone(300, 0.2), AudioGroupId::UI, 1.0, 1.0, false});
    EXPECT_NE(bank.Find("Lose"), nullptr);
}

}  // namespace
