// Start-up cost of synthesising every game sound and music loop, and the mixer's cost per
// device buffer with a busy scene's worth of sources.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundBank.h"

namespace {

using namespace Engine::Audio;

void BM_RenderAllGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        GameSounds::RegisterAll(bank, 48000);
        benchmark::DoNotOptimize(bank.Size());
    }
}
BENCHMARK(BM_RenderAllGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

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

BENCHMARK_MAIN();
