#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "rules/parking/BoardClimber.h"
#include "rules/parking/Difficulty.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/PoolClimber.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix::Levels {

namespace {

constexpr int32_t kSize = 6;
constexpr int kLevelsPerPack = 30;
constexpr int kTutorials = 2;
// The last pack asks for at least this many moves.
constexpr int32_t kLastPackMoves = 55;
constexpr std::size_t kMeasureLimit = 5000000;

// Target optimum of position `position` in pack `pack`: a saw-tooth that climbs through each
// pack and starts every pack a little higher than the one before. The first ten packs keep the
// curve they were made with; packs 11 to 19 climb on towards the last pack's 55 moves and more.
int32_t TargetMoves(int pack, int position) {
    double low = 0;
    double high = 0;
    if (pack < 10) {
        const double progress = pack / 9.0;
        low = 1.0 + 27.0 * progress;
        high = 14.0 + 28.0 * progress;
    } else {
        // Packs 11 to 19; the last pack takes the longest boards found instead.
        const double progress = std::min(1.0, (pack - 10) / 8.0);
        low = 34.0 + 14.0 * progress;
        high = 44.0 + 11.0 * progress;
    }
    return static_cast<int32_t>(
        std::lround(low + (high - low) * position / static_cast<double>(kLevelsPerPack - 1)));
}

void Progress(const char* what, int done, int total, const char* more = "") {
    const int width = 40;
    const int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r%-10s [%s%s] %d/%d%s", what, std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total, more);
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
    std::fflush(stderr);
}

// The id of a level's set of boards: family and smallest key.
std::string IdOf(ReachableBoards& explorer, const Map& map) {
    const Map normal = Normalised(map);
    if (!explorer.Explore(normal, kMeasureLimit)) {
        return {};
    }
    return FamilyOf(normal) + "#" + std::to_string(explorer.Canonical());
}

bool PlayerCarClearOfTheExit(const Map& map) {
    const Car& player = (*map.cars)[0];
    return !map.CheckCanWin() && player.column + player.length < map.width;
}

// Runs the tasks on the generator's threads, each thread taking the next task in turn.
void RunParallel(int threads, std::size_t count, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k = next++; k < count; k = next++) {
            task(k);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& thread : pool) {
        thread.join();
    }
}

// The pool climb for the new packs: every set of 30 moves or more it finds, on lots of
// poolBoard x poolBoard cells (a 7 x 7 lot holds far more long sets than the 6 x 6 one).
std::vector<ClimbedBoard> PoolClimb(const GeneratorOptions& options) {
    PoolClimber::Options climb;
    climb.size = options.poolBoard;
    climb.limit = options.limit;
    PoolClimber climber(climb);
    const ParallelFor parallel = [&](std::size_t count,
                                     const std::function<void(std::size_t)>& task) {
        RunParallel(options.threads, count, task);
    };
    climber.Start(options.seed * 0xD6E8FEB86659FD93ULL, parallel);
    for (int round = 0; round < options.rounds; ++round) {
        climber.Round(parallel);
        if (round % 10 == 9 || round + 1 == options.rounds) {
            long lastPack = 0;
            for (const auto& [id, board] : climber.Archive()) {
                lastPack += board.moves >= kLastPackMoves ? 1 : 0;
            }
            const std::string found = "  longest " + std::to_string(climber.Best()) + ", " +
                                      std::to_string(lastPack) + " of " +
                                      std::to_string(kLastPackMoves) + "+";
            Progress("pooling", round + 1, options.rounds, found.c_str());
        }
    }
    std::vector<ClimbedBoard> out;
    for (const auto& [id, board] : climber.Archive()) {
        out.push_back(board);
    }
    std::map<int32_t, int> counts;
    for (const ClimbedBoard& board : out) {
        ++counts[board.moves];
    }
    std::fprintf(stderr, "pool climb: %zu sets of 30 moves or more; longest", out.size());
    for (auto at = counts.rbegin(); at != counts.rend() && at->first >= 50; ++at) {
        std::fprintf(stderr, " %d:%d", at->first, at->second);
    }
    std::fprintf(stderr, "\n");
    return out;
}

}  // namespace

std::optional<std::string> UnsoundReason(const LevelFile::Level& level) {
    ParkingSolver solver;
    const std::optional<int32_t> asPlayed = solver.SolveMoves(level.map, nullptr, ExitRule::Drag);
    if (!asPlayed) {
        return "no way out";
    }
    if (level.index >= kTutorials && !PlayerCarClearOfTheExit(level.map)) {
        return "the player's car can drive out at the start";
    }
    if (*asPlayed != level.bestMove || !level.preMapSolution ||
        level.preMapSolution->MoveCount != *asPlayed) {
        return "bestMove " + std::to_string(level.bestMove) + " but a player needs " +
               std::to_string(*asPlayed);
    }
    return std::nullopt;
}

bool CompleteLevel(LevelFile::Level& level) {
    ParkingSolver solver;
    SolveResult solved = solver.Solve(level.map);
    if (!solved.solution) {
        return false;
    }
    level.preMapSolution = solved.solution;
    level.bestMove = solved.solution->MoveCount;
    level.star1 = level.bestMove + std::max(2, (level.bestMove + 3) / 4);
    level.star2 = level.star1 + std::max(3, (level.bestMove + 2) / 3);
    ReachableBoards explorer;
    DifficultyFactors factors;
    if (!MeasureDifficulty(level.map, *solved.solution, explorer, kMeasureLimit, factors)) {
        return false;
    }
    level.difficulty = DifficultyScore(factors);
    std::map<int32_t, int> moves;
    for (std::size_t k = 1; k < solved.solution->Moves.size(); ++k) {
        ++moves[solved.solution->Moves[k].highlightIndex];
    }
    level.grade.cars = static_cast<int32_t>(level.map.CarCount());
    level.grade.carsMovedTwice = static_cast<int32_t>(std::count_if(
        moves.begin(), moves.end(), [](const auto& entry) { return entry.second > 1; }));
    level.grade.reachable = factors.reachable;
    level.grade.carsToMove = factors.carsToMove;
    level.grade.deadEnds = factors.deadEnds;
    level.grade.startSlides = factors.startSlides;
    level.grade.greedyPercent = static_cast<int32_t>(std::lround(factors.greedyShare * 100.0));
    level.isTutLevel = level.index < kTutorials;
    level.tutPointers = level.isTutLevel ? LevelFile::TutPointersFor(*level.preMapSolution)
                                         : std::vector<LevelFile::TutPointer>{};
    LevelFile::SetDefaultLayout(level);
    return true;
}

std::vector<LevelFile::Level> GenerateLevels(const GeneratorOptions& options) {
    const int total = options.packs * kLevelsPerPack;
    // The places to fill, and the sets of boards the kept levels already use.
    std::vector<std::optional<LevelFile::Level>> levels(static_cast<std::size_t>(total));
    std::set<std::string> used;
    {
        ReachableBoards explorer;
        for (const LevelFile::Level& kept : options.keep) {
            if (kept.index < 0 || kept.index >= total) {
                continue;
            }
            if (const std::optional<std::string> reason = UnsoundReason(kept)) {
                std::fprintf(stderr, "level %d made anew: %s\n", kept.index + 1, reason->c_str());
                continue;
            }
            levels[static_cast<std::size_t>(kept.index)] = kept;
            used.insert(IdOf(explorer, kept.map));
        }
    }

    // The two tutorial levels are made by hand: one slide out past a truck that stays out of the
    // way, then one car that must make way first.
    const std::vector<std::vector<Car>> tutorials = {
        {Car(0, 2, 2, Orientation::Horizontal), Car(3, 3, 3, Orientation::Vertical),
         Car(1, 0, 3, Orientation::Horizontal)},
        {Car(1, 2, 2, Orientation::Horizontal), Car(3, 1, 2, Orientation::Vertical),
         Car(0, 4, 3, Orientation::Horizontal)},
    };
    for (int k = 0; k < kTutorials && k < total; ++k) {
        if (!levels[static_cast<std::size_t>(k)]) {
            LevelFile::Level level;
            level.index = k;
            level.map =
                Normalised(Map(kSize, kSize, MakeCars(tutorials[static_cast<std::size_t>(k)])));
            ReachableBoards explorer;
            used.insert(IdOf(explorer, level.map));
            levels[static_cast<std::size_t>(k)] = std::move(level);
        }
    }

    // Each climb has its own random source from the seed and its number, and the pool is
    // merged in climb order, so threads do not change the outcome.
    std::vector<std::vector<ClimbedBoard>> found(static_cast<std::size_t>(options.climbs));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex progressLock;
    const auto work = [&] {
        BoardClimber climber;
        BoardClimber::Options climb;
        climb.size = kSize;
        climb.steps = options.steps;
        climb.limit = options.limit;
        for (int k = next++; k < options.climbs; k = next++) {
            std::vector<ClimbedBoard>& out = found[static_cast<std::size_t>(k)];
            // A climb keeps a few boards of each optimum (more of the rare long ones), which
            // bounds the memory.
            std::map<int32_t, int> kept;
            std::set<std::string> seen;
            climber.Climb(options.seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(k),
                          k % kSize, climb, [&](const ClimbedBoard& board) {
                              const int room = board.moves >= 35 ? 20 : 3;
                              if (kept[board.moves] < room && seen.insert(board.id).second) {
                                  ++kept[board.moves];
                                  out.push_back(board);
                              }
                              return true;
                          });
            const int finished = ++done;
            std::lock_guard<std::mutex> lock(progressLock);
            Progress("climbing", finished, options.climbs);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, options.threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }

    // Then more climbs from the deepest boards found, to gather many sets for the last packs.
    std::vector<const ClimbedBoard*> deepest;
    for (const std::vector<ClimbedBoard>& climb : found) {
        for (const ClimbedBoard& board : climb) {
            deepest.push_back(&board);
        }
    }
    std::stable_sort(
        deepest.begin(), deepest.end(),
        [](const ClimbedBoard* a, const ClimbedBoard* b) { return a->moves > b->moves; });
    std::vector<Map> deepStarts;
    std::set<std::string> deepIds;
    for (const ClimbedBoard* board : deepest) {
        if (static_cast<int>(deepStarts.size()) >= options.deepClimbs) {
            break;
        }
        if (deepIds.insert(board->id).second) {
            deepStarts.push_back(board->start);
        }
    }
    std::vector<std::vector<ClimbedBoard>> deepFound(deepStarts.size());
    next = 0;
    done = 0;
    const auto deepWork = [&] {
        BoardClimber climber;
        BoardClimber::Options climb;
        climb.size = kSize;
        climb.steps = options.deepSteps;
        climb.limit = options.limit;
        climb.slack = 2;
        for (int k = next++; k < static_cast<int>(deepStarts.size()); k = next++) {
            std::vector<ClimbedBoard>& out = deepFound[static_cast<std::size_t>(k)];
            std::set<std::string> seen;
            climber.ClimbFrom(options.seed * 0xC2B2AE3D27D4EB4FULL + static_cast<uint64_t>(k),
                              deepStarts[static_cast<std::size_t>(k)], climb,
                              [&](const ClimbedBoard& board) {
                                  if (board.moves >= 35 && seen.insert(board.id).second) {
                                      out.push_back(board);
                                  }
                                  return true;
                              });
            const int finished = ++done;
            std::lock_guard<std::mutex> lock(progressLock);
            Progress("deepening", finished, static_cast<int>(deepStarts.size()));
        }
    };
    pool.clear();
    for (int t = 0; t < std::max(1, options.threads); ++t) {
        pool.emplace_back(deepWork);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    found.insert(found.end(), deepFound.begin(), deepFound.end());
    if (options.rounds > 0) {
        found.push_back(PoolClimb(options));
    }

    // One candidate per set of boards, by optimum, in climb order.
    std::map<std::string, const ClimbedBoard*> unique;
    for (const std::vector<ClimbedBoard>& climb : found) {
        for (const ClimbedBoard& board : climb) {
            if (!used.count(board.id)) {
                unique.emplace(board.id, &board);
            }
        }
    }
    std::map<int32_t, std::vector<const ClimbedBoard*>> byMoves;
    for (const std::vector<ClimbedBoard>& climb : found) {
        for (const ClimbedBoard& board : climb) {
            const auto at = unique.find(board.id);
            if (at != unique.end() && at->second == &board) {
                byMoves[board.moves].push_back(&board);
            }
        }
    }
    std::fprintf(stderr, "found %zu distinct sets of boards; deepest %d moves\n", unique.size(),
                 byMoves.empty() ? 0 : byMoves.rbegin()->first);
    for (const auto& [moves, list] : byMoves) {
        if (moves >= 40) {
            std::fprintf(stderr, "  %d moves: %zu\n", moves, list.size());
        }
    }

    // Fill every open place: a replaced level between its pack neighbours, a new one near the
    // curve. The nearest optimum wins (a shortfall costs more than an excess), then the preferred
    // row of the player's car, then the earliest found.
    // First the places of replaced levels in the first ten packs, each between its sound
    // neighbours so that its pack still rises: the nearest optimum to the curve wins, then the
    // preferred row of the player's car, then the earliest found.
    std::set<const ClimbedBoard*> taken;
    std::vector<int> newPlaces;
    for (int index = 0; index < total; ++index) {
        if (levels[static_cast<std::size_t>(index)]) {
            continue;
        }
        const int pack = index / kLevelsPerPack;
        if (pack >= 10) {
            newPlaces.push_back(index);
            continue;
        }
        int32_t low = 2;
        int32_t high = 1 << 20;
        for (int k = index - 1; k >= pack * kLevelsPerPack; --k) {
            if (levels[static_cast<std::size_t>(k)]) {
                low = std::max(low, levels[static_cast<std::size_t>(k)]->bestMove);
                break;
            }
        }
        for (int k = index + 1; k < (pack + 1) * kLevelsPerPack; ++k) {
            if (levels[static_cast<std::size_t>(k)]) {
                high = levels[static_cast<std::size_t>(k)]->bestMove;
                break;
            }
        }
        const int32_t target =
            std::clamp(TargetMoves(pack, index % kLevelsPerPack), low, std::max(low, high));
        const int32_t preferredRow = static_cast<int32_t>((index * 5 + 2) % kSize);
        const ClimbedBoard* pick = nullptr;
        long best = 1L << 40;
        for (const auto& [moves, list] : byMoves) {
            if (moves < low || moves > high) {
                continue;
            }
            for (const ClimbedBoard* board : list) {
                // A replaced level keeps the lot size of the packs around it.
                if (taken.count(board) || board->start.width != kSize) {
                    continue;
                }
                const long gap = moves >= target ? (moves - target) * 4L : (target - moves) * 5L;
                const long score =
                    gap * 100 + ((*board->start.cars)[0].row == preferredRow ? 0 : 10);
                if (score < best) {
                    best = score;
                    pick = board;
                }
            }
        }
        if (!pick) {
            std::fprintf(stderr, "\nlotrix-levels: nothing found for level %d (%d to %d moves)\n",
                         index + 1, low, high);
            return {};
        }
        taken.insert(pick);
        LevelFile::Level level;
        level.index = index;
        level.map = pick->start;
        levels[static_cast<std::size_t>(index)] = std::move(level);
    }
    // Then the new packs, on the pool climb's lots: the last pack takes the longest boards found,
    // and every other new place the board nearest the curve (a shortfall costs more than an
    // excess, then the earliest found), so that each pack climbs from a little above the start of
    // the one before. Each wholly new pack is then put in order of optimum.
    const int32_t newLot = options.rounds > 0 ? options.poolBoard : kSize;
    const int lastPack = options.packs - 1;
    std::vector<const ClimbedBoard*> longest;
    const auto lastPlaces =
        static_cast<std::size_t>(std::count_if(newPlaces.begin(), newPlaces.end(), [&](int index) {
            return index / kLevelsPerPack == lastPack && lastPack >= 10;
        }));
    for (auto at = byMoves.rbegin(); at != byMoves.rend() && longest.size() < lastPlaces; ++at) {
        for (const ClimbedBoard* board : at->second) {
            if (!taken.count(board) && board->start.width == newLot &&
                longest.size() < lastPlaces) {
                longest.push_back(board);
            }
        }
    }
    std::reverse(longest.begin(), longest.end());
    std::size_t nextLongest = 0;
    std::map<int, int> newInPack;
    for (const int index : newPlaces) {
        ++newInPack[index / kLevelsPerPack];
    }
    std::vector<std::pair<int, const ClimbedBoard*>> picks;
    for (const int index : newPlaces) {
        const int pack = index / kLevelsPerPack;
        const ClimbedBoard* pick = nullptr;
        if (pack == lastPack) {
            pick = nextLongest < longest.size() ? longest[nextLongest++] : nullptr;
        } else {
            const int32_t target = TargetMoves(pack, index % kLevelsPerPack);
            long best = 1L << 40;
            for (const auto& [moves, list] : byMoves) {
                for (const ClimbedBoard* board : list) {
                    if (taken.count(board) || board->start.width != newLot ||
                        std::find(longest.begin(), longest.end(), board) != longest.end()) {
                        continue;
                    }
                    const long gap =
                        moves >= target ? (moves - target) * 4L : (target - moves) * 5L;
                    if (gap < best) {
                        best = gap;
                        pick = board;
                    }
                    break;  // the earliest of each optimum is the one an equal gap keeps
                }
            }
        }
        if (!pick) {
            std::fprintf(stderr, "\nlotrix-levels: not enough boards for level %d\n", index + 1);
            return {};
        }
        taken.insert(pick);
        picks.emplace_back(index, pick);
    }
    // When packs 11 up to the last are all new, the boards picked for them go out in order of
    // optimum: the curve gives them their spread, the order makes every pack harder on average
    // than the one before even where the longest boards run short.
    const bool allNew = std::all_of(picks.begin(), picks.end(), [&](const auto& pick) {
        return newInPack[pick.first / kLevelsPerPack] == kLevelsPerPack;
    });
    if (allNew) {
        std::vector<const ClimbedBoard*> ordered;
        for (const auto& [index, board] : picks) {
            if (index / kLevelsPerPack != lastPack) {
                ordered.push_back(board);
            }
        }
        std::stable_sort(
            ordered.begin(), ordered.end(),
            [](const ClimbedBoard* a, const ClimbedBoard* b) { return a->moves < b->moves; });
        std::size_t next = 0;
        for (auto& [index, board] : picks) {
            if (index / kLevelsPerPack != lastPack) {
                board = ordered[next++];
            }
        }
    }
    for (const auto& [index, board] : picks) {
        LevelFile::Level level;
        level.index = index;
        level.map = board->start;
        levels[static_cast<std::size_t>(index)] = std::move(level);
    }

    // Within each new pack: by optimum, ties by difficulty. Every level is then completed
    // from its board (kept levels too, so that their grade and difficulty are current).
    std::vector<LevelFile::Level> out;
    out.reserve(levels.size());
    for (int index = 0; index < total; ++index) {
        out.push_back(std::move(*levels[static_cast<std::size_t>(index)]));
        out.back().index = index;
    }
    std::vector<char> completed(out.size());
    std::atomic<int> graded{0};
    RunParallel(options.threads, out.size(), [&](std::size_t k) {
        completed[k] = CompleteLevel(out[k]) ? 1 : 0;
        const int finished = ++graded;
        std::lock_guard<std::mutex> lock(progressLock);
        Progress("grading", finished, total);
    });
    for (std::size_t k = 0; k < completed.size(); ++k) {
        if (!completed[k]) {
            std::fprintf(stderr, "\nlotrix-levels: level %zu has no way out\n", k + 1);
            return {};
        }
    }
    for (int pack = 10; pack < options.packs; ++pack) {
        // A pack that keeps some of its levels keeps them where they stand.
        if (newInPack[pack] != kLevelsPerPack) {
            continue;
        }
        const auto first = out.begin() + pack * kLevelsPerPack;
        std::stable_sort(first, first + kLevelsPerPack,
                         [](const LevelFile::Level& a, const LevelFile::Level& b) {
                             return a.bestMove != b.bestMove ? a.bestMove < b.bestMove
                                                             : a.difficulty < b.difficulty;
                         });
    }
    for (std::size_t k = 0; k < out.size(); ++k) {
        LevelFile::Level& level = out[k];
        level.index = static_cast<int32_t>(k);
        level.pack = level.index / kLevelsPerPack;
        level.name = "Level (" + std::to_string(k + 1) + ")";
    }
    return out;
}

}  // namespace Gameplays::Lotrix::Levels
