// Levels made on demand (the daily puzzle, a fresh level after the last one): for each
// difficulty, a level made near a shipped level of that difficulty, as the game makes them, and
// one made from a random board, the fallback when no shipped level has that difficulty.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "levels/parking/LevelFile.h"
#include "rules/parking/LevelMaker.h"

namespace {

using namespace Gameplays::Lotrix;

// The first shipped level of each difficulty (the tutorials aside).
const std::map<int32_t, Map>& ShippedByDifficulty() {
    static const std::map<int32_t, Map> levels = [] {
        std::map<int32_t, Map> found;
        const std::filesystem::path folder =
            std::filesystem::path(LOTRIX_SOURCE_DIR) / "assets/Gameplay/Lotrix/Levels";
        for (int index = 3; index <= 600; ++index) {
            std::string error;
            const auto level = LevelFile::ReadLevel(
                folder / ("Level (" + std::to_string(index) + ").json"), error);
            if (level) {
                found.emplace(level->difficulty, level->map);
            }
        }
        return found;
    }();
    return levels;
}

void MakeNearShipped(benchmark::State& state) {
    const auto difficulty = static_cast<int32_t>(state.range(0));
    const auto at = ShippedByDifficulty().find(difficulty);
    if (at == ShippedByDifficulty().end()) {
        state.SkipWithError("no shipped level of this difficulty");
        return;
    }
    uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeLevel(seed++, difficulty, {}, nullptr, &at->second));
    }
    state.SetLabel(std::to_string(at->second.width) + "x" + std::to_string(at->second.height));
}
BENCHMARK(MakeNearShipped)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

void MakeFromRandom(benchmark::State& state) {
    const auto difficulty = static_cast<int32_t>(state.range(0));
    uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeLevel(seed++, difficulty));
    }
}
BENCHMARK(MakeFromRandom)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
