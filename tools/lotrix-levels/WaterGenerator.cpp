#include "WaterGenerator.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

namespace WaterSort::Levels {

namespace {

// A small fixed generator (splitmix64), so the same seed deals the same levels with every
// standard library.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    uint64_t Below(uint64_t n) {
        const uint64_t limit = ~uint64_t{0} - (~uint64_t{0} % n);
        uint64_t x;
        do {
            x = Next();
        } while (x >= limit);
        return x % n;
    }
};

struct Candidate {
    WaterLevel level;
    uint64_t order = 0;  // deal number, to keep sorting stable
};

// Deals one winnable level of `colours` colours from `random`.
WaterLevel Deal(int colours, const WaterGeneratorOptions& options, Random& random,
                WaterSortSolver& solver) {
    for (;;) {
        std::vector<int32_t> units;
        for (int c = 0; c < colours; ++c) {
            units.insert(units.end(), kDefaultCapacity, c);
        }
        for (std::size_t k = units.size(); k > 1; --k) {
            std::swap(units[k - 1], units[random.Below(k)]);
        }
        WaterLevel level;
        level.colours = colours;
        for (int t = 0; t < colours; ++t) {
            level.tubes.emplace_back(units.begin() + t * kDefaultCapacity,
                                     units.begin() + (t + 1) * kDefaultCapacity);
        }
        const bool finishedTube = std::any_of(
            level.tubes.begin(), level.tubes.end(),
            [](const TubeContents& tube) { return IsComplete(tube, kDefaultCapacity); });
        if (finishedTube) {
            continue;
        }
        for (int e = 0; e < options.emptyTubes; ++e) {
            level.tubes.emplace_back();
        }
        level.tubes.emplace_back();  // the extra tube
        level.extraTube = true;
        solver.SetMaxStates(options.maxStates);
        const WaterSolveResult result =
            solver.Solve(level.StartingTubes(), kDefaultCapacity, WaterSearch::MinimumPours, true);
        if (!result.solvable) {
            continue;
        }
        level.minPours = result.minPours;
        level.solution = result.path;
        level.explored = result.explored;
        return level;
    }
}

}  // namespace

int ColoursOfLevel(int index, const WaterGeneratorOptions& options) {
    const int span = options.mostColours - options.fewestColours;
    // The last sixth of the levels all use the most colours.
    const int climb = std::max(1, options.levels - options.levels / 6);
    return std::min(options.mostColours, options.fewestColours + index * (span + 1) / climb);
}

std::vector<WaterLevel> GenerateWaterLevels(const WaterGeneratorOptions& options) {
    // Deal every candidate first (in parallel; each deal has its own seeded generator, so threads
    // do not change the outcome), then grade.
    const int total = options.levels * options.candidates;
    std::vector<Candidate> candidates(static_cast<std::size_t>(total));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto work = [&] {
        WaterSortSolver solver;
        for (int k; (k = next++) < total;) {
            const int levelIndex = k / options.candidates;
            Random random{options.seed * 1000003ULL + static_cast<uint64_t>(k)};
            candidates[k].level =
                Deal(ColoursOfLevel(levelIndex, options), options, random, solver);
            candidates[k].order = static_cast<uint64_t>(k);
            const int finished = ++done;
            if (finished % 100 == 0) {
                std::fprintf(stderr, "dealt %d of %d\n", finished, total);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, options.threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }

    // Group by colour count; within a group the candidates are sorted by fewest pours (deals
    // without a known minimum count as the hardest) and each level takes the candidate at its
    // rank, so pours rise through the group.
    std::map<int, std::vector<const Candidate*>> byColours;
    std::map<int, std::vector<int>> levelsOf;
    for (const Candidate& c : candidates) {
        byColours[c.level.colours].push_back(&c);
    }
    for (int index = 0; index < options.levels; ++index) {
        levelsOf[ColoursOfLevel(index, options)].push_back(index);
    }
    std::vector<WaterLevel> levels(static_cast<std::size_t>(options.levels));
    for (auto& [colours, group] : byColours) {
        std::stable_sort(group.begin(), group.end(), [](const Candidate* a, const Candidate* b) {
            const int32_t pa = a->level.minPours.value_or(1 << 30);
            const int32_t pb = b->level.minPours.value_or(1 << 30);
            return pa != pb ? pa < pb : a->order < b->order;
        });
        const std::vector<int>& indices = levelsOf[colours];
        for (std::size_t r = 0; r < indices.size(); ++r) {
            // Spread the picks over the sorted candidates, from the middle of each slice.
            const std::size_t at = (2 * r + 1) * group.size() / (2 * indices.size());
            WaterLevel level = group[at]->level;
            level.index = indices[r];
            level.name = "Level (" + std::to_string(indices[r] + 1) + ")";
            levels[static_cast<std::size_t>(indices[r])] = std::move(level);
        }
    }
    WaterLevel& first = levels.front();
    first.isTutLevel = true;
    first.tutName = "WaterTut_1";
    first.tutFrom = first.solution.front().from;
    first.tutTo = first.solution.front().to;
    first.hintType = HintType::Image;
    return levels;
}

}  // namespace WaterSort::Levels
