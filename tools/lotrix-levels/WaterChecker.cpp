/*
 * Checks a folder of water-sort level files and returns the faults as readable lines, none when
 * all pass. The files are first read in index order on the calling thread, then parsed and checked
 * by a pool of threads, each with its own solver. Every level's faults go into its own slot, so
 * the result is in level order whatever the threads do.
 */
#include "WaterChecker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "levels/watersort/WaterLevelFile.h"
#include "platform/engine/SafeFile.h"

namespace WaterSort::Levels {

namespace {

// The faults of one level, empty when it is sound.
std::vector<std::string> CheckOne(const WaterLevel& level, int32_t index, const std::string& file,
                                  WaterSortSolver& solver) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& why) { faults.push_back(file + ": " + why); };
    // Indices count from 0 and names from 1: index 0 must be called "Level (1)".
    if (level.index != index || level.name != "Level (" + std::to_string(index + 1) + ")") {
        fault("name or index does not match the file name");
    }
    for (const TubeContents& tube : level.StartingTubes()) {
        if (IsComplete(tube, level.capacity)) {
            fault("a tube starts finished");
            // One report per level is enough, however many tubes start finished.
            break;
        }
    }
    if (!SolutionWins(level, level.solution)) {
        fault("the stored solution does not win");
    }
    // A level that states its fewest pours needs the search that proves a minimum; for the others
    // any win will do.
    const WaterSolveResult result =
        solver.Solve(level.StartingTubes(), level.capacity,
                     level.minPours ? WaterSearch::MinimumPours : WaterSearch::AnyWin);
    if (!result.solvable) {
        fault("cannot be won");
    } else if (level.minPours) {
        // Both sides are optional, so a solver result without a minimum also differs and is
        // reported as "unknown".
        if (result.minPours != level.minPours) {
            fault("fewest pours are " +
                  (result.minPours ? std::to_string(*result.minPours) : std::string("unknown")) +
                  ", the file says " + std::to_string(*level.minPours));
        }
        // The solution was replayed above; here its length alone must equal the stated minimum.
        if (static_cast<int32_t>(level.solution.size()) != *level.minPours) {
            fault("the stored solution is not a shortest one");
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> CheckWaterLevels(const std::filesystem::path& folder, int expected,
                                          int threads) {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, std::string>> files;  // name, text
    // Reading ends at the first index whose file cannot be read, so the numbering must have no
    // gaps.
    for (int32_t index = 0;; ++index) {
        const std::filesystem::path path = folder / WaterLevelFileName(index);
        std::optional<std::string> text = Engine::ReadWholeFile(path);
        if (!text) {
            break;
        }
        files.emplace_back(path.filename().string(), std::move(*text));
    }
    // Only a shortfall is a fault; levels beyond the expected number are checked like the rest.
    if (static_cast<int>(files.size()) < expected) {
        faults.push_back(folder.string() + ": " + std::to_string(files.size()) +
                         " levels, expected " + std::to_string(expected));
    }
    // Sized before the threads start and never resized, so each can write its own element without
    // a lock.
    std::vector<std::vector<std::string>> perLevel(files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        WaterSortSolver solver;
        // The atomic increment hands each index to exactly one thread.
        for (std::size_t k; (k = next++) < files.size();) {
            std::string error;
            const std::optional<WaterLevel> level =
                ReadWaterLevel(files[k].second, files[k].first, error);
            if (!level) {
                // A file that does not parse yields just the reader's error, as there is no level
                // to check.
                perLevel[k] = {error};
                continue;
            }
            perLevel[k] = CheckOne(*level, static_cast<int32_t>(k), files[k].first, solver);
        }
    };
    std::vector<std::thread> pool;
    // Starts at least one thread, even when threads is zero or negative.
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    for (const std::vector<std::string>& level : perLevel) {
        faults.insert(faults.end(), level.begin(), level.end());
    }
    return faults;
}

}  // namespace WaterSort::Levels
