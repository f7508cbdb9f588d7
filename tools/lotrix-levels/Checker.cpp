/*
 * Checks a folder of level files in three stages. The files are first listed and read into slots
 * by level number, so a gap stays an empty slot. Worker threads then re-solve and measure the
 * levels, each writing to the result slot of its level. After they are joined, one pass in level
 * order gathers the faults and applies the rules that span levels: rising moves, pack averages,
 * the difficulty report and boards that reach each other. A level whose board fails or has no
 * solution is left out of that last stage.
 */
#include "Checker.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

#include "Generator.h"
#include "LevelFile.h"
#include "rules/parking/Difficulty.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix::Levels {

namespace {

// The pack of a 0-based level is its index divided by this: 0 to 29 are pack 0, 30 is the first of
// pack 1.
constexpr int kLevelsPerPack = 30;
// The levels with index 0 and 1 may start with the player's car free to drive out.
constexpr int kTutorials = 2;
constexpr int32_t kLastPackMoves = 55;

// Spearman's rank correlation: ties share their mean rank.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    // Returns 0-based ranks in the order of the input. The indices are sorted and not the values,
    // so each rank can be written back to its own place.
    const auto ranks = [](const std::vector<double>& values) {
        std::vector<std::size_t> order(values.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = k;
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t x, std::size_t y) { return values[x] < values[y]; });
        std::vector<double> rank(values.size());
        // Each turn handles one run of equal values, from k up to but not including `end`.
        for (std::size_t k = 0; k < order.size();) {
            std::size_t end = k;
            while (end < order.size() && values[order[end]] == values[order[k]]) {
                ++end;
            }
            // The run covers ranks k to end - 1, whose mean is (k + end - 1) / 2. In 5, 7, 7, 9
            // the two 7s have k = 1 and end = 3 and both get 1.5, while 9 gets 3.
            for (std::size_t j = k; j < end; ++j) {
                rank[order[j]] = (static_cast<double>(k + end) - 1.0) / 2.0;
            }
            k = end;
        }
        return rank;
    };
    const std::vector<double> ra = ranks(a);
    const std::vector<double> rb = ranks(b);
    const double n = static_cast<double>(a.size());
    double meanA = 0;
    double meanB = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        meanA += ra[k] / n;
        meanB += rb[k] / n;
    }
    double cov = 0;
    double varA = 0;
    double varB = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        cov += (ra[k] - meanA) * (rb[k] - meanB);
        varA += (ra[k] - meanA) * (ra[k] - meanA);
        varB += (rb[k] - meanB) * (rb[k] - meanB);
    }
    // A list whose values are all equal has no variance, and an empty one has none either; both
    // give 0 instead of a division by zero.
    return varA > 0 && varB > 0 ? cov / std::sqrt(varA * varB) : 0.0;
}

// The move counts are compared first, so the loop can index both lists. `highlightIndex` is
// compared from the second move on; the first move may differ in it.
bool SameBoards(const MapSolution& a, const MapSolution& b) {
    if (a.MoveCount != b.MoveCount || a.Moves.size() != b.Moves.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.Moves.size(); ++k) {
        if (!a.Moves[k].Equals(b.Moves[k]) ||
            (k > 0 && a.Moves[k].highlightIndex != b.Moves[k].highlightIndex)) {
            return false;
        }
    }
    return true;
}

// What one level's own check found: its faults, and what the difficulty report needs.
struct LevelCheck {
    std::vector<std::string> faults;
    bool solved = false;    // the board passes TestMap and has a way out
    bool measured = false;  // its difficulty could be measured
    // Score and optimum are filled together with `measured` and stay 0 otherwise, so they are read
    // only when it is set.
    int32_t score = 0;
    int32_t optimum = 0;
    std::size_t visited = 0;
};

// Re-solves one level and proves what its file stores: the solution, the best under the game's
// own rules, the move limits, the tutorial pointers, the layout and the difficulty.
LevelCheck CheckLevel(const LevelFile::Level& level, std::size_t k, ParkingSolver& solver,
                      ReachableBoards& explorer) {
    LevelCheck check;
    const auto fault = [&](const std::string& what) { check.faults.push_back(what); };
    // For k = 30 the file must hold index 30, the name "Level (31)" and pack 1.
    if (level.index != static_cast<int32_t>(k) ||
        level.name != "Level (" + std::to_string(k + 1) + ")" ||
        level.pack != level.index / kLevelsPerPack) {
        fault("name, index or pack out of order");
    }
    // Without a valid board nothing below can be computed, so the check ends here with `solved`
    // still false. Faults found further down are collected without stopping, as long as a solution
    // exists.
    if (!level.map.TestMap()) {
        fault("the board fails TestMap");
        return check;
    }
    const SolveResult solved = solver.Solve(level.map);
    if (!solved.solution) {
        fault("the board has no way out");
        return check;
    }
    check.solved = true;
    if (!SameBoards(*solved.solution, *level.preMapSolution)) {
        fault("the stored solution is not the solver's");
    }
    if (level.bestMove != solved.solution->MoveCount) {
        fault("bestMove " + std::to_string(level.bestMove) + " is not the optimum " +
              std::to_string(solved.solution->MoveCount));
    }
    // Both steps must be strict: 12, 15, 20 passes, but 12, 12, 20 does not.
    if (!(level.bestMove < level.star1 && level.star1 < level.star2)) {
        fault("move limits do not rise: " + std::to_string(level.bestMove) + ", " +
              std::to_string(level.star1) + ", " + std::to_string(level.star2));
    }
    // A level that is no tutorial is expected to have an empty list, so one comparison covers both
    // kinds.
    const std::vector<LevelFile::TutPointer> pointers =
        level.isTutLevel ? LevelFile::TutPointersFor(*solved.solution)
                         : std::vector<LevelFile::TutPointer>{};
    if (level.tutPointers != pointers) {
        fault(level.isTutLevel ? "tutorial pointers do not follow the solution"
                               : "pointers on a level that is no tutorial");
    }
    if (level.cellSize.x <= 0 || level.cellSize.y <= 0 || level.spaceDistance.x < 0 ||
        level.spaceDistance.y < 0) {
        fault("bad layout values");
    }
    // The game's own optimum: a drag takes the player's car out even from the edge column.
    const std::optional<int32_t> asPlayed = solver.SolveMoves(level.map, nullptr, ExitRule::Drag);
    // Run for the count it writes to `visited`, which the report correlates with the score; the
    // drag search above passes no counter.
    solver.SolveMoves(level.map, &check.visited);
    // An empty `asPlayed` is unequal to any number, so a board with no way out under the drag rule
    // is a fault too.
    if (asPlayed != level.bestMove) {
        fault("bestMove " + std::to_string(level.bestMove) + " but a player needs " +
              (asPlayed ? std::to_string(*asPlayed) : std::string("no way out")) +
              " (a drag takes the player's car out from the edge column)");
    }
    const Car& player = (*level.map.cars)[0];
    // The sum reaches the width when the car already touches the last column: on a board 6 wide, a
    // car of length 2 in column 4 gives 6.
    if (k >= static_cast<std::size_t>(kTutorials) &&
        (level.map.CheckCanWin() || player.column + player.length >= level.map.width)) {
        fault("the player's car can drive out at the start");
    }
    DifficultyFactors factors;
    // On failure `solved` stays true and `measured` false: the level still counts for the pack
    // rules but is left out of the difficulty report.
    if (!MeasureDifficulty(level.map, *solved.solution, explorer, 5000000, factors)) {
        fault("cannot measure its difficulty");
        return check;
    }
    check.measured = true;
    check.score = DifficultyScore(factors);
    check.optimum = solved.solution->MoveCount;
    if (level.difficulty != check.score) {
        fault("difficulty " + std::to_string(level.difficulty) + " but the board measures " +
              std::to_string(check.score));
    }
    return check;
}

// The level numbers of the "Level (N).json" files of a folder, 0-based and ascending; other
// files are no levels. Nothing, with the fault in `error`, when the folder cannot be listed.
std::optional<std::vector<int32_t>> LevelIndicesIn(const std::filesystem::path& folder,
                                                   std::string& error) {
    // With an error code, a folder that cannot be opened is returned as a fault and not thrown.
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, ec);
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::vector<int32_t> indices;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kPrefix = "Level (";
        if (!name.starts_with(kPrefix)) {
            continue;
        }
        const char* first = name.data() + kPrefix.size();
        int32_t number = 0;
        const auto [end, fault] = std::from_chars(first, name.data() + name.size(), number);
        // Only the names the game opens: "Level (7).json", not "Level (07).json".
        if (fault == std::errc() && number >= 1 && name == LevelFile::LevelFileName(number - 1)) {
            // "Level (7).json" gives 6. The exact name match also means no index can appear twice.
            indices.push_back(number - 1);
        }
    }
    // A directory is listed in no fixed order, while CheckLevels takes the last entry as the
    // highest and walks the list upwards.
    std::sort(indices.begin(), indices.end());
    return indices;
}

}  // namespace

std::vector<std::string> CheckLevels(const std::filesystem::path& folder,
                                     std::vector<std::string>* report, int threads,
                                     int32_t proveFrom, int32_t proveTo) {
    std::vector<std::string> faults;
    std::string error;
    const std::optional<std::vector<int32_t>> indices = LevelIndicesIn(folder, error);
    if (!indices) {
        faults.push_back(error);
        return faults;
    }
    if (indices->empty()) {
        faults.push_back("no level files in " + folder.string());
        return faults;
    }
    // Every level keeps its own file's number, so that a file that is missing or cannot be read
    // is reported once and the levels after it are still checked as themselves.
    const std::size_t count = static_cast<std::size_t>(indices->back()) + 1;
    std::vector<std::optional<LevelFile::Level>> levels(count);
    // `next` moves on only when its index equals k. With indices 0, 1, 4 the count is 5, and k = 2
    // and 3 are reported missing. The last index is count - 1, so `next` stays in range for the
    // whole loop.
    for (std::size_t k = 0, next = 0; k < count; ++k) {
        const std::string name = LevelFile::LevelFileName(static_cast<int32_t>(k));
        if ((*indices)[next] != static_cast<int32_t>(k)) {
            faults.push_back(name + ": missing");
            continue;
        }
        ++next;
        // A failed read shows either as an empty result with `error` set or as an exception; both
        // leave the slot empty and are reported once below.
        try {
            levels[k] = LevelFile::ReadLevel(folder / name, error);
        } catch (const std::exception& thrown) {
            error = thrown.what();  // reported against this file; the others are still checked
        }
        if (!levels[k]) {
            faults.push_back(name + ": " + error);
        }
    }
    // The count comes from the highest number and not from the files read, so a gap in the middle
    // does not also raise this fault.
    if (count % kLevelsPerPack != 0) {
        faults.push_back(std::to_string(count) + " levels do not make whole packs of " +
                         std::to_string(kLevelsPerPack));
    }
    // Each level is proven on its own, on the checker's threads; the results are read in level
    // order, so the faults come in the same order whatever the thread count.
    std::vector<LevelCheck> checks(levels.size());
    // Each increment hands out a different index, so no two threads write the same element of
    // `checks`, and no lock is needed because the vectors keep their size meanwhile.
    std::atomic<std::size_t> nextLevel{0};
    // Each thread has its own solver and explorer, reused from level to level.
    const auto work = [&] {
        ParkingSolver solver;
        ReachableBoards explorer;
        for (std::size_t k = nextLevel++; k < levels.size(); k = nextLevel++) {
            if (!levels[k]) {
                continue;
            }
            // Both ends of the range are included. A level outside it stays unmeasured, so it adds
            // nothing to the difficulty report.
            if (static_cast<int32_t>(k) >= proveFrom && static_cast<int32_t>(k) <= proveTo) {
                checks[k] = CheckLevel(*levels[k], k, solver, explorer);
            } else {
                checks[k].solved = true;  // proven by another run; its stored best is taken
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread works too, so 4 threads means three started here; zero or less leaves the
    // caller to do it all.
    for (int t = 1; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    work();
    // The results may be read only after every worker has finished.
    for (std::thread& thread : pool) {
        thread.join();
    }

    std::map<std::string, std::vector<std::size_t>> families;
    // These lists and `scorePacks` grow together: one position in all four belongs to the same
    // measured level.
    std::vector<double> scores;
    std::vector<double> optima;
    std::vector<double> searched;
    std::vector<int> scorePacks;
    std::map<std::size_t, std::vector<int32_t>> packMoves;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (!levels[k]) {
            continue;
        }
        const LevelFile::Level& level = *levels[k];
        const LevelCheck& check = checks[k];
        const std::string where = LevelFile::LevelFileName(static_cast<int32_t>(k)) + ": ";
        const auto fault = [&](const std::string& what) { faults.push_back(where + what); };
        for (const std::string& what : check.faults) {
            fault(what);
        }
        if (!check.solved) {
            continue;
        }
        if (check.measured) {
            scores.push_back(check.score);
            optima.push_back(check.optimum);
            searched.push_back(static_cast<double>(check.visited));
            scorePacks.push_back(static_cast<int>(k) / kLevelsPerPack);
        }
        // Applies from 600 levels on; with exactly 600 it covers indices 570 to 599.
        if (count >= 20 * static_cast<std::size_t>(kLevelsPerPack) && k >= count - kLevelsPerPack &&
            level.bestMove < kLastPackMoves) {
            fault("the last pack needs " + std::to_string(kLastPackMoves) +
                  " moves or more, this level " + std::to_string(level.bestMove));
        }
        packMoves[k / kLevelsPerPack].push_back(level.bestMove);
        // The first level of a pack is not held against the pack before it, and a missing
        // neighbour skips the test. An equal number of moves passes.
        if (k % kLevelsPerPack != 0 && levels[k - 1] && level.bestMove < levels[k - 1]->bestMove) {
            fault("easier than the level before it in its pack");
        }
        families[FamilyOf(level.map)].push_back(k);
    }
    // Each pack harder on average than the one before.
    double before = -1;
    // The map yields packs in rising order. Unlike levels within a pack, an equal average is a
    // fault here. A pack with no solved level has no entry, so the next one is compared with the
    // last pack that has.
    for (const auto& [pack, moves] : packMoves) {
        double mean = 0;
        for (int32_t m : moves) {
            mean += static_cast<double>(m) / static_cast<double>(moves.size());
        }
        if (mean <= before) {
            faults.push_back("pack " + std::to_string(pack + 1) +
                             " is not harder on average than the pack before it");
        }
        before = mean;
    }
    if (report && !scores.empty()) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "difficulty rank correlation over %zu levels: %.3f with optimal moves, "
                      "%.3f with boards the solver visits",
                      scores.size(), RankCorrelation(scores, optima),
                      RankCorrelation(scores, searched));
        report->push_back(line);
        report->push_back("difficulty per pack (levels scoring 1 .. 10):");
        std::map<int, std::vector<int>> spread;
        for (std::size_t k = 0; k < scores.size(); ++k) {
            std::vector<int>& row = spread[scorePacks[k]];
            // Fills a new row with ten zeros and changes nothing on later visits.
            row.resize(10);
            // Score 1 is counted at position 0 and score 10 at position 9, so scores must lie
            // within 1 to 10.
            ++row[static_cast<std::size_t>(scores[k]) - 1];
        }
        for (const auto& [pack, row] : spread) {
            std::string text = "pack " + std::to_string(pack + 1) + ":";
            for (int n : row) {
                text += " " + std::to_string(n);
            }
            report->push_back(text);
        }
    }
    // Only boards of one car family can reach each other; compare their sets of boards.
    ReachableBoards component;
    // Covers every solved level, including those outside the proving range, so each partial run
    // compares the whole set.
    for (const auto& [family, members] : families) {
        if (members.size() < 2) {
            continue;
        }
        std::map<uint64_t, std::size_t> seen;
        for (std::size_t k : members) {
            if (!component.Explore(Normalised(levels[k]->map), 5000000)) {
                faults.push_back(LevelFile::LevelFileName(static_cast<int32_t>(k)) +
                                 ": cannot explore its boards");
                continue;
            }
            // The canonical value belongs to the board just explored, so it is read before the
            // next Explore. An existing entry is kept: if indices 3, 8 and 11 share a value, 8 and
            // 11 are both reported as reaching 3.
            const auto [at, fresh] = seen.emplace(component.Canonical(), k);
            if (!fresh) {
                faults.push_back(LevelFile::LevelFileName(static_cast<int32_t>(k)) + ": reaches " +
                                 LevelFile::LevelFileName(static_cast<int32_t>(at->second)));
            }
        }
    }
    return faults;
}

}  // namespace Gameplays::Lotrix::Levels
