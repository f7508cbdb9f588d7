/*
 * Checks that clips written to disk come back unchanged, and that a file which is not exactly what
 * was stored is reported and refused. Each test works in a fresh temporary folder and shares a
 * sink that collects the cache's messages. The last test goes through the whole path: the game
 * sounds are registered with a bank and a cache, read back from it, and one spoilt file is
 * rendered anew.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundCache.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/TempFolder.h"

namespace {

using namespace Engine::Audio;
namespace fs = std::filesystem;

SoundRecipe Recipe(std::string key, std::uint64_t fingerprint) {
    SoundRecipe recipe;
    recipe.key = std::move(key);
    recipe.fingerprint = fingerprint;
    return recipe;
}

// 300 stereo frames of a ramp with period 37, from -0.5 up to 36/37 - 0.5, about 0.47.
// Neighbouring samples differ, so swapped channels would show.
AudioClip Clip(const std::string& key, int rate) {
    std::vector<float> samples(2 * 300);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(i % 37) / 37.0f - 0.5f;
    }
    return AudioClip(key, rate, std::move(samples));
}

class SoundCacheTest : public ::testing::Test {
  protected:
    EngineTest::TempFolder folder;
    // Built from folder.path, so folder must stay declared before it.
    SoundCache cache{folder.path / "sounds"};
    std::vector<std::string> messages;
    SoundCache::MessageSink sink = [this](std::string_view m) { messages.emplace_back(m); };
};

TEST_F(SoundCacheTest, AKeptSoundComesBackAsItWentInForItsRecipeAndRateOnly) {
    const SoundRecipe recipe = Recipe("Car Select", 42);
    const AudioClip clip = Clip("Car Select", 22050);
    EXPECT_EQ(cache.Load(recipe, 22050, sink), nullptr);  // nothing kept yet
    ASSERT_FALSE(cache.Store(recipe, clip));

    const auto back = cache.Load(recipe, 22050, sink);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Samples(), clip.Samples());
    EXPECT_EQ(back->SampleRate(), 22050);
    EXPECT_EQ(back->Name(), "Car Select");
    // Another rate, another recipe, a key that only looks the same: none of them is this file.
    EXPECT_EQ(cache.Load(recipe, 48000, sink), nullptr);
    EXPECT_EQ(cache.Load(Recipe("Car Select", 43), 22050, sink), nullptr);
    EXPECT_EQ(cache.Load(Recipe("Car_Select", 42), 22050, sink), nullptr);
    // A miss is not a fault: none of the four loads that found nothing sent a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(SoundCacheTest, ADamagedFileIsReportedAndNeverPlayed) {
    const SoundRecipe recipe = Recipe("Win", 7);
    ASSERT_FALSE(cache.Store(recipe, Clip("Win", 22050)));
    const fs::path file = cache.FileFor(recipe, 22050);
    const std::string good = *Engine::ReadWholeFile(file);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    // Flips one bit and keeps the length, so a check of the size alone would not catch it.
    flipped[good.size() - 5] ^= 0x10;
    const Case cases[] = {
        {"cut short by a crash", good.substr(0, good.size() - 100)},
        {"a flipped bit in a sample", flipped},
        {"empty", ""},
        {"something else", "RIFF....WAVEfmt " + std::string(64, '\0')},
        {"longer than it says", good + "more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below belongs to this file alone.
        messages.clear();
        ASSERT_FALSE(Engine::WriteFileAtomically(file, c.bytes));
        EXPECT_EQ(cache.Load(recipe, 22050, sink), nullptr);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    }
    // A folder in the file's place is not read either.
    fs::remove(file);
    fs::create_directories(file);
    messages.clear();
    EXPECT_EQ(cache.Load(recipe, 22050, sink), nullptr);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SoundCacheTest, TheGameSoundsAreMadeOnceThenReadAndADamagedOneIsMadeAgain) {
    // A low rate keeps this quick in a sanitised build.
    const int rate = 8000;
    std::map<std::string, std::vector<float>> made;
    {
        SoundBank bank;
        GameSounds::RegisterAll(bank, rate, &cache);
        // Find waits for sounds still being made, so after this loop every effect and loop has
        // been asked for and its samples are held for comparison.
        for (const auto& keys : {GameSounds::EffectKeys(), GameSounds::MusicKeys()}) {
            for (const std::string& key : keys) {
                const SoundBank::Entry* entry = bank.Find(key);
                ASSERT_NE(entry, nullptr) << key;
                made[key] = entry->clip->Samples();
            }
        }
        EXPECT_TRUE(bank.AllReady());
    }
    ASSERT_FALSE(made.empty());
    const SoundRecipe& win = *GameSounds::Book().Find("Win");
    std::string bytes = *Engine::ReadWholeFile(cache.FileFor(win, rate));
    // Half the file is cut away, so the second bank cannot use it and has to render Win again.
    bytes.resize(bytes.size() / 2);
    ASSERT_FALSE(Engine::WriteFileAtomically(cache.FileFor(win, rate), bytes));

    SoundBank bank;
    GameSounds::RegisterAll(bank, rate, &cache);
    for (const auto& [key, samples] : made) {
        const SoundBank::Entry* entry = bank.Find(key);
        ASSERT_NE(entry, nullptr) << key;
        // Exact equality also covers Win: rendering the same recipe at the same rate must give the
        // same samples as the first time.
        EXPECT_EQ(entry->clip->Samples(), samples) << key;
        EXPECT_EQ(entry->group, GameSounds::Book().Find(key)->group) << key;
        EXPECT_EQ(entry->loop, GameSounds::Book().Find(key)->loop) << key;
    }
    // The damaged one was made again and kept whole.
    EXPECT_NE(cache.Load(win, rate), nullptr);
}

}  // namespace
