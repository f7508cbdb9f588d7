// Start-up cost of the game's sounds: synthesising every sound and music loop (a first start),
// reading them back from the sound cache (every start after), and what the main thread waits
// at start-up (nothing: they are made on workers). Then the mixer's cost per device buffer with
// a busy scene's worth of sources.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundCache.h"

namespace {

using namespace Engine::Audio;

// Every sound registered and then looked up, so each is waited for.
void RegisterAndWait(SoundBank& bank, const SoundCache* cache) {
    GameSounds::RegisterAll(bank, 48000, cache);
    for (const auto& keys : {GameSounds::EffectKeys(), GameSounds::MusicKeys()}) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(bank.Find(key));
        }
    }
}

void BM_RenderAllGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        RegisterAndWait(bank, nullptr);
    }
}
BENCHMARK(BM_RenderAllGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

std::filesystem::path CacheFolder() {
    return std::filesystem::temp_directory_path() /
           ("lotrix-bench-sounds-" + std::to_string(::getpid()));
}

std::filesystem::path FilledCache() {
    static const bool filled = [] {
        SoundBank bank;
        const SoundCache cache(CacheFolder());
        RegisterAndWait(bank, &cache);
        return true;
    }();
    return filled ? CacheFolder() : std::filesystem::path();
}

void BM_ReadAllGameSoundsFromCache(benchmark::State& state) {
    const SoundCache cache(FilledCache());
    for (auto _ : state) {
        SoundBank bank;
        RegisterAndWait(bank, &cache);
    }
}
BENCHMARK(BM_ReadAllGameSoundsFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the start-up itself spends: registering returns before any sound is made.
void BM_RegisterGameSoundsOnStart(benchmark::State& state) {
    const SoundCache cache(FilledCache());
    for (auto _ : state) {
        auto bank = std::make_unique<SoundBank>();
        GameSounds::RegisterAll(*bank, 48000, &cache);
        state.PauseTiming();
        bank.reset();  // waits for the workers
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterGameSoundsOnStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MixBuffer(benchmark::State& state) {
    SoundBank bank;
    for (const auto& key : GameSounds::EffectKeys()) {
        bank.Register(key, GameSounds::Render(key, 48000));
    }
    bank.Register("Background", GameSounds::Render("Background", 48000));
    AudioMixer mixer(48000, 32);
    mixer.SetFloat("BGM_Lowpass_Cutoff", 5875);
    bank.Crossfade(mixer, "Background", 0.5);
    std::vector<float> out(2 * 1024);
    int step = 0;
    for (auto _ : state) {
        // Keep about a dozen sounds going, as a busy moment would.
        if (mixer.ActiveSources() < static_cast<int>(state.range(0))) {
            bank.Play(mixer, GameSounds::EffectKeys()[step++ % GameSounds::EffectKeys().size()]);
        }
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out[0]);
    }
}
BENCHMARK(BM_MixBuffer)->Arg(12)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(CacheFolder(), ignored);
    return 0;
}
