/*
 * Grades a start board in two steps: the explored set of boards gives the raw factors, which are
 * then folded into one score. Board 0 of the explorer is the start, so the distance, the first
 * slides and the greedy walk all begin there. Explore has to succeed before the explorer is asked
 * anything else.
 */
#include "rules/parking/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

namespace Gameplays::Lotrix {

bool MeasureDifficulty(const Map& start, const MapSolution& solution, ReachableBoards& explorer,
                       std::size_t limit, DifficultyFactors& out) {
    if (!explorer.Explore(start, limit, ExitRule::Drag) || explorer.Distance(0) < 1) {
        return false;
    }
    out = {};
    out.moves = explorer.Distance(0);
    out.reachable = static_cast<int64_t>(explorer.Size());
    std::set<int32_t> moved;
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        moved.insert(solution.Moves[k].highlightIndex);
    }
    out.carsToMove = static_cast<int32_t>(moved.size());
    explorer.ForEachNeighbour(0, [&](std::size_t next, int) {
        ++out.startSlides;
        if (explorer.Distance(next) >= out.moves) {
            ++out.deadEnds;
        }
    });
    // One move leaves nothing to share out, and the division by moves - 1 below would be by zero.
    if (out.moves <= 1) {
        out.greedyShare = 1.0;
        return true;
    }
    std::unordered_set<std::size_t> seen{0};
    std::size_t at = 0;
    int32_t nearest = out.moves;
    for (int32_t step = 0; step < 3 * out.moves && nearest > 1; ++step) {
        std::size_t pick = 0;
        int fewest = 1 << 30;
        explorer.ForEachNeighbour(at, [&](std::size_t next, int) {
            const int blockers = explorer.PathBlockers(next);
            if (!seen.count(next) && blockers < fewest) {
                fewest = blockers;
                pick = next;
            }
        });
        // No unseen neighbour is left; the walk does not back up to try another branch.
        if (fewest == 1 << 30) {
            break;
        }
        seen.insert(pick);
        at = pick;
        nearest = std::min(nearest, explorer.Distance(at));
    }
    // The final move is left out of the way: with 10 moves and a nearest distance of 4 the share
    // is 6 / 9, about 0.67.
    out.greedyShare = static_cast<double>(out.moves - nearest) / (out.moves - 1);
    return true;
}

int32_t DifficultyScore(const DifficultyFactors& factors) {
    const auto share = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const double moves = share((factors.moves - 2) / 58.0);
    const double cars = share((factors.carsToMove - 2) / 12.0);
    const double deadEnds =
        factors.startSlides > 0 ? static_cast<double>(factors.deadEnds) / factors.startSlides : 0;
    const double notGreedy = 1.0 - share(factors.greedyShare);
    // For 31 moves, 8 cars, 1 dead end in 4 slides and a greedy share of 0.2 this is 0.30 + 0.075
    // + 0.025 + 0.12 = 0.52, and 1 + 5.2 floors to 6. A raw value of 1 would give 11, hence the
    // clamp.
    const double raw = 0.60 * moves + 0.15 * cars + 0.10 * deadEnds + 0.15 * notGreedy;
    return std::clamp(static_cast<int32_t>(std::floor(1.0 + raw * 10.0)), 1, 10);
}

}  // namespace Gameplays::Lotrix
