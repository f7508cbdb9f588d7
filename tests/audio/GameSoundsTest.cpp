#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/audio/GameSounds.h"
#include "platform/engine/SafeFile.h"

namespace {

using namespace Engine::Audio;

double Peak(const AudioClip& clip) {
    double peak = 0;
    for (const float s : clip.Samples()) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
    return peak;
}

// A 16-bit WAV so a person can listen to what the synthesiser made.
std::string Wav(const AudioClip& clip) {
    auto put = [](std::string& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 2, 2);
    put(out, static_cast<std::uint32_t>(clip.SampleRate()), 4);
    put(out, static_cast<std::uint32_t>(clip.SampleRate() * 4), 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (const float s : clip.Samples()) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

TEST(GameSoundsTest, EveryEffectIsShortAudibleAndInItsGroup) {
    const int rate = 22050;
    for (const std::string& key : GameSounds::EffectKeys()) {
        const SoundBank::Entry e = GameSounds::Render(key, rate);
        ASSERT_NE(e.clip, nullptr) << key;
        // The skin and wheel screens' beds play in the ambient group, longer, the skin's looped.
        if (key == "Skin Music" || key == "Spin Music") {
            EXPECT_EQ(e.group, AudioGroupId::Ambient) << key;
            EXPECT_EQ(e.loop, key == "Skin Music") << key;
            EXPECT_LE(e.clip->Length(), 8.0) << key;
            EXPECT_GT(Peak(*e.clip), 0.3) << key;
            continue;
        }
        EXPECT_FALSE(e.loop) << key;
        EXPECT_GT(e.clip->Length(), 0.1) << key;
        EXPECT_LT(e.clip->Length(), 3.0) << key;
        EXPECT_GT(Peak(*e.clip), 0.3) << key;
        EXPECT_LE(Peak(*e.clip), 1.0) << key;
        // The modes' own sounds play in the effects group; the interface's in its own.
        const bool game = key.rfind("Car", 0) == 0 || key.rfind("Tube", 0) == 0 || key == "Pour";
        EXPECT_EQ(e.group, game ? AudioGroupId::FX : AudioGroupId::UI) << key;
        // Ends quietly: no click at the end of the clip.
        const auto& s = e.clip->Samples();
        EXPECT_LT(std::abs(s[s.size() - 2]), 0.01) << key;
        EXPECT_FALSE(Engine::WriteFileAtomically(
            std::filesystem::path(LOTRIX_BUILD_DIR) / "audio-demo" / (key + ".wav"), Wav(*e.clip)));
    }
    EXPECT_EQ(GameSounds::Render("Car Crash", rate).clip, nullptr);
}

TEST(GameSoundsTest, MusicLoopsAreSeamlessAndOfTheRightLength) {
    // A low rate keeps this quick in a sanitised build; the recipe does not depend on it.
    const int rate = 8000;
    for (const std::string& key : GameSounds::MusicKeys()) {
        const SoundBank::Entry e = GameSounds::Render(key, rate);
        ASSERT_NE(e.clip, nullptr) << key;
        EXPECT_TRUE(e.loop);
        EXPECT_EQ(e.group, AudioGroupId::Music);
        EXPECT_GE(e.clip->Length(), 8.0) << key;
        EXPECT_LE(e.clip->Length(), 16.5) << key;
        const auto& s = e.clip->Samples();
        // The step from the last frame back to the first is no bigger than the steps inside.
        double largestStep = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            largestStep = std::max(largestStep, static_cast<double>(std::abs(s[i] - s[i - 2])));
        }
        EXPECT_LE(std::abs(s[0] - s[s.size() - 2]), largestStep) << key;
        EXPECT_LE(std::abs(s[1] - s[s.size() - 1]), largestStep) << key;
        // Music all the way through: no silent second.
        const auto second = static_cast<std::size_t>(rate);
        for (std::size_t start = 0; start + second <= s.size() / 2; start += second) {
            double sum = 0;
            for (std::size_t i = start; i < start + second; ++i) {
                sum += s[2 * i] * s[2 * i];
            }
            EXPECT_GT(std::sqrt(sum / second), 0.02) << key << " at " << start / rate << " s";
        }
    }
}

}  // namespace
