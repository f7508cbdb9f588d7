#include "rules/parking/LevelMaker.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "rules/parking/BoardClimber.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix {

namespace {

constexpr int kClimbs = 6;
constexpr int kStepsPerClimb = 60;
constexpr std::size_t kLimit = 60000;

}  // namespace

int32_t MovesForDifficulty(int32_t difficulty) {
    // Roughly where the shipped levels of each score sit.
    static constexpr int32_t kMoves[] = {3, 6, 10, 15, 21, 28, 35, 42, 49, 55};
    return kMoves[std::clamp(difficulty, 1, 10) - 1];
}

std::optional<MadeLevel> MakeLevel(uint64_t seed, int32_t difficulty,
                                   const std::function<void(float)>& progress,
                                   const std::atomic<bool>* cancel, const Map* near) {
    // The climb works on square lots; any other board to climb from is passed over.
    if (near && (near->width != near->height || near->width < 6 || near->width > 8)) {
        near = nullptr;
    }
    int32_t target = MovesForDifficulty(difficulty);
    BoardClimber climber;
    BoardClimber::Options options;
    // A level made near a shipped one keeps its lot. The later packs have 7 x 7 lots: their sets
    // of boards are larger and their long boards lone peaks, so a climb there is shorter and
    // takes a board within a tenth of the target.
    options.size = near ? near->width : 6;
    const bool largeLot = options.size > 6;
    options.limit = largeLot ? kLimit * 4 : kLimit;
    options.steps = largeLot ? kStepsPerClimb / 2 : kStepsPerClimb;
    const int climbs = largeLot ? 2 : kClimbs;
    // Near enough: a climb stops at a board this close to the target.
    int tolerance = 1;
    // The nearest board to the target, the first found among equals; a climb stops once it
    // has one on the target.
    std::optional<ClimbedBoard> best;
    int bestGap = 1 << 30;
    int steps = 0;
    const int totalSteps = climbs * (options.steps + 1);
    std::string nearId;
    const auto visit = [&](const ClimbedBoard& board) {
        ++steps;
        if (nearId.empty()) {
            // A climb from `near` offers its own set first; the level made keeps its optimum.
            nearId = near ? board.id : "-";
            target = near ? board.moves : target;
            tolerance = largeLot ? std::max(1, target / 10) : 1;
        }
        const int gap = std::abs(board.moves - target);
        if (board.id != nearId && gap < bestGap) {
            bestGap = gap;
            best = board;
        }
        if (progress) {
            progress(std::min(1.0f, static_cast<float>(steps) / totalSteps));
        }
        return bestGap > tolerance && !(cancel && cancel->load());
    };
    for (int climb = 0; climb < climbs && bestGap > tolerance; ++climb) {
        const uint64_t climbSeed = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(climb);
        if (near) {
            climber.ClimbFrom(climbSeed, *near, options, visit);
        } else {
            climber.Climb(climbSeed,
                          static_cast<int32_t>((seed + static_cast<uint64_t>(climb)) % 6), options,
                          visit);
        }
        if (cancel && cancel->load()) {
            return std::nullopt;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // Proven before it is shown: the solver's shortest solution is as long as the fewest moves
    // a player needs, and the exit is shut at the start.
    MadeLevel made;
    made.start = best->start;
    ParkingSolver solver;
    made.solution = solver.Solve(made.start).solution;
    const std::optional<int32_t> asPlayed = solver.SolveMoves(made.start, nullptr, ExitRule::Drag);
    if (!made.solution || !asPlayed || *asPlayed != made.solution->MoveCount ||
        *asPlayed != best->moves || made.start.CheckCanWin()) {
        return std::nullopt;
    }
    made.bestMove = made.solution->MoveCount;
    ReachableBoards explorer;
    if (!MeasureDifficulty(made.start, *made.solution, explorer, options.limit * 4, made.factors)) {
        return std::nullopt;
    }
    made.difficulty = DifficultyScore(made.factors);
    if (progress) {
        progress(1.0f);
    }
    return made;
}

int32_t Weekday(int32_t year, int32_t month, int32_t day) {
    // Days from 1970-01-01 (a Thursday), by the civil-from-days rule.
    const int32_t y = year - (month <= 2 ? 1 : 0);
    const int32_t era = (y >= 0 ? y : y - 399) / 400;
    const int32_t yearOfEra = y - era * 400;
    const int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
    return static_cast<int32_t>(((days % 7) + 7 + 3) % 7);
}

uint64_t DailySeed(int32_t year, int32_t month, int32_t day) {
    uint64_t seed = static_cast<uint64_t>(year) * 10000 + static_cast<uint64_t>(month) * 100 +
                    static_cast<uint64_t>(day);
    // A fixed mix, so that neighbouring days do not start alike.
    seed ^= seed >> 33;
    seed *= 0xFF51AFD7ED558CCDULL;
    seed ^= seed >> 33;
    return seed;
}

int32_t DailyDifficulty(int32_t year, int32_t month, int32_t day) {
    return 2 + Weekday(year, month, day);
}

}  // namespace Gameplays::Lotrix
