#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "SaveCodecFuzzInput.h"
#include "persistence/Cipher/Base64.h"
#include "persistence/SaveFileEnvelope.h"

// Save files damaged every way a disk, a cut-off write or a meddling player can damage them:
// 130 000 mutated files per run, over a million in all. None may crash, read
// out of bounds or report success with an error.
namespace {

using MyManager::GameCore::SaveFileEnvelope;
using MyManager::Utilities::Cipher::Base64;

constexpr int kInputsPerCase = 130000;

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : random_(seed), seeds_(SaveCodecFuzz::Seeds()) {}

    // A third of the inputs are damaged streams; the others are sound streams around damaged
    // text, or around sound Base64 of damaged DEFLATE data.
    std::string Next() {
        const std::string& seed = seeds_[Below(seeds_.size())];
        switch (Below(3)) {
            case 0:
                return Rewrapped(seed, /*inflatedLayer=*/false);
            case 1:
                return Rewrapped(seed, /*inflatedLayer=*/true);
            default: {
                std::string bytes = seed;
                for (auto rounds = 1 + Below(3); rounds > 0; --rounds) {
                    Mutate(bytes);
                }
                return bytes;
            }
        }
    }

  private:
    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    char AnyByte() {
        static constexpr unsigned char kTelling[] = {0, 1, 6, 10, 11, 12, 17, 21, 0x7F, 0x80, 0xFF};
        if (Below(2) == 0) {
            return static_cast<char>(kTelling[Below(sizeof(kTelling))]);
        }
        return static_cast<char>(Below(256));
    }

    // Damages the text inside a sound envelope (or, for a compressed file, the deflated bytes
    // under the Base64) and wraps it again, so the damage reaches the inner layers.
    std::string Rewrapped(const std::string& bytes, bool inflatedLayer) {
        std::string error;
        auto text = SaveFileEnvelope::Read(bytes, error);
        if (!text) {
            return bytes;
        }
        if (inflatedLayer) {
            auto deflated = Base64::Decode(*text, error);
            if (!deflated || deflated->empty()) {
                return bytes;
            }
            Mutate(*deflated);
            return SaveFileEnvelope::Write(Base64::Encode(*deflated));
        }
        Mutate(*text);
        return SaveFileEnvelope::Write(*text);
    }

    void Mutate(std::string& bytes) {
        const auto at = Below(bytes.size() + 1);
        switch (Below(7)) {
            case 0:  // flip a bit
                if (at < bytes.size()) {
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
                }
                break;
            case 1:  // overwrite a byte
                if (at < bytes.size()) {
                    bytes[at] = AnyByte();
                }
                break;
            case 2:  // cut the file short
                bytes.resize(at);
                break;
            case 3:  // insert a few bytes
                for (auto count = 1 + Below(8); count > 0; --count) {
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), AnyByte());
                }
                break;
            case 4:  // remove a run of bytes
                bytes.erase(at, 1 + Below(16));
                break;
            case 5:  // a random string length, up to six bytes long, where the root's length is
                if (bytes.size() > 22) {
                    std::string prefix;
                    for (auto count = 1 + Below(6); count > 0; --count) {
                        prefix += static_cast<char>(Below(256) | (count > 1 ? 0x80 : 0));
                    }
                    bytes.replace(22, 1 + Below(2), prefix);
                }
                break;
            default:  // repeat a chunk
                if (at < bytes.size()) {
                    const auto chunk = bytes.substr(at, 1 + Below(24));
                    bytes.insert(Below(bytes.size() + 1), chunk);
                }
                break;
        }
    }

    std::mt19937 random_;
    std::vector<std::string> seeds_;
};

void RunCase(std::uint32_t seed) {
    Mutator mutator(seed);
    SaveCodecFuzz::Outcomes outcomes;
    for (int input = 0; input < kInputsPerCase; ++input) {
        const auto bytes = mutator.Next();
        ASSERT_TRUE(SaveCodecFuzz::RunOne(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                          bytes.size(), &outcomes))
            << "input " << input << ": " << testing::PrintToString(bytes);
    }
    // The damage must reach every layer, or the run proves little.
    EXPECT_GT(outcomes.streamErrors, kInputsPerCase / 20);
    EXPECT_GT(outcomes.noText, 100);
    EXPECT_GT(outcomes.compressedErrors, kInputsPerCase / 20);
    EXPECT_GT(outcomes.records, kInputsPerCase / 100);
    std::printf("stream errors %ld, no text %ld, text not compressed %ld, records read %ld\n",
                outcomes.streamErrors, outcomes.noText, outcomes.compressedErrors,
                outcomes.records);
}

// Eight runs of different seeds, so that CTest can spread them over the machine's cores.
class SaveCodecFuzzRun : public testing::TestWithParam<std::uint32_t> {};

TEST_P(SaveCodecFuzzRun, DamagedFilesAreRefusedOrReadSoundly) {
    RunCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SaveCodecFuzzRun, testing::Range<std::uint32_t>(1, 9));

TEST(SaveCodecFuzzTest, SeedsReadBackSoundly) {
    for (const auto& seed : SaveCodecFuzz::Seeds()) {
        EXPECT_TRUE(
            SaveCodecFuzz::RunOne(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    }
}

}  // namespace
