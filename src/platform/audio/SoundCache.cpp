#include "platform/audio/SoundCache.h"

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/Application.h"

namespace Engine::Audio {

namespace {

// File layout, little-endian: magic, layout version, sample rate, recipe fingerprint, stereo
// frames, checksum (CRC-32) of the samples, then the samples as 32-bit floats, left and right.
constexpr char kMagic[8] = {'L', 'T', 'X', 'S', 'O', 'U', 'N', 'D'};
constexpr std::uint32_t kLayoutVersion = 1;
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 8 + 4;
// More than the longest recipe (a minute and its echo tail) at the highest rate a device offers.
constexpr std::uint64_t kMostFrames = 192000ull * 70;

void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
std::uint64_t Get(const std::string& in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    return value;
}

std::uint32_t Checksum(const void* data, std::size_t bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32_z(0, nullptr, 0), static_cast<const Bytef*>(data), bytes));
}

// The key as a file name: letters, digits, '-' and '_' kept, the rest '_', with a short hash
// of the whole key so that "Car Select" and "Car_Select" stay apart.
std::string FileStem(const std::string& key) {
    std::string stem;
    std::uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (stem.size() < 48) {
            stem.push_back(plain ? c : '_');
        }
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%08x", hash);
    return stem + suffix;
}

}  // namespace

std::filesystem::path SoundCache::DefaultFolder() {
    return Application::temporaryCachePath() / "sounds";
}

std::filesystem::path SoundCache::FileFor(const SoundRecipe& recipe, int sampleRate) const {
    return folder_ / (FileStem(recipe.key) + "-" + std::to_string(sampleRate) + ".sound");
}

std::shared_ptr<const AudioClip> SoundCache::Load(const SoundRecipe& recipe, int sampleRate,
                                                  const MessageSink& message) const {
    if constexpr (std::endian::native != std::endian::little) {
        return nullptr;  // the samples are stored as this machine's floats only where they match
    }
    const std::filesystem::path file = FileFor(recipe, sampleRate);
    const FileRead read = ReadRegularFile(file, kHeaderBytes + kMostFrames * 8);
    if (read.status == ReadStatus::Missing) {
        return nullptr;
    }
    auto damaged = [&](const std::string& why) -> std::shared_ptr<const AudioClip> {
        if (message) {
            message("kept sound " + file.string() + " " + why + "; it is made again");
        }
        return nullptr;
    };
    if (read.status != ReadStatus::Read) {
        return damaged("could not be read (" + read.error + ")");
    }
    const std::string& bytes = read.bytes;
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return damaged("is not a kept sound");
    }
    if (Get(bytes, 8, 4) != kLayoutVersion ||
        Get(bytes, 12, 4) != static_cast<std::uint64_t>(sampleRate) ||
        Get(bytes, 16, 8) != recipe.fingerprint) {
        return nullptr;  // an older recipe or build: quietly replaced
    }
    const std::uint64_t frames = Get(bytes, 24, 8);
    if (frames > kMostFrames || bytes.size() != kHeaderBytes + frames * 8) {
        return damaged("is cut short or too long");
    }
    const char* samples = bytes.data() + kHeaderBytes;
    if (Checksum(samples, frames * 8) != Get(bytes, 32, 4)) {
        return damaged("does not match its checksum");
    }
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    std::memcpy(stereo.data(), samples, frames * 8);
    return std::make_shared<AudioClip>(recipe.key, sampleRate, std::move(stereo));
}

WriteError SoundCache::Store(const SoundRecipe& recipe, const AudioClip& clip) const {
    if constexpr (std::endian::native != std::endian::little) {
        return std::nullopt;
    }
    const std::vector<float>& samples = clip.Samples();
    const std::size_t sampleBytes = samples.size() * sizeof(float);
    std::string out;
    out.reserve(kHeaderBytes + sampleBytes);
    out.append(kMagic, sizeof kMagic);
    Put(out, kLayoutVersion, 4);
    Put(out, static_cast<std::uint64_t>(clip.SampleRate()), 4);
    Put(out, recipe.fingerprint, 8);
    Put(out, clip.Frames(), 8);
    Put(out, Checksum(samples.data(), sampleBytes), 4);
    out.append(reinterpret_cast<const char*>(samples.data()), sampleBytes);
    return WriteFileAtomically(FileFor(recipe, clip.SampleRate()), out);
}

}  // namespace Engine::Audio
