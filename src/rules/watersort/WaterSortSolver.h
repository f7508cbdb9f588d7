#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/watersort/TubeRules.h"

namespace WaterSort {

// One pour of a solution, as indices into the tube list the solver was given.
struct Pour {
    int32_t from = 0;
    int32_t to = 0;
    bool operator==(const Pour&) const = default;
};

struct WaterSolveResult {
    bool solvable = false;
    // Fewest pours to the win; only a minimum search gives it, and only for a winnable deal
    // whose search stayed under the state limit.
    std::optional<int32_t> minPours;
    // Distinct positions (tube order ignored) that entered the visited set, the start included
    // and the winning position not. For a deal that cannot be won this is every reachable
    // position, whichever search ran.
    uint64_t explored = 0;
    // One winning sequence when it was asked for (the shortest one after a minimum search).
    std::vector<Pour> path;
};

enum class WaterSearch {
    MinimumPours,  // breadth first: the fewest pours
    AnyWin,        // depth first, most promising pour first: only whether a win exists
};

// Exhaustive search over the positions of a water-sort deal. A position is the multiset of
// tubes, so two positions that differ only in tube order are one. Pours that only swap tubes (a
// one-colour tube poured whole into an empty one) and pours from or into a tube with the same
// contents as another are not tried: they reach nothing new. The win test runs after a pour, as
// in the game, so a deal that starts sorted still needs one pour.
//
// A minimum search that would hold more than the state limit gives up and decides the deal with
// the depth-first search instead (no minimum then). One solver keeps its buffers between deals;
// give each thread its own.
class WaterSortSolver {
  public:
    WaterSortSolver();
    ~WaterSortSolver();
    WaterSortSolver(const WaterSortSolver&) = delete;
    WaterSortSolver& operator=(const WaterSortSolver&) = delete;

    // Why a deal cannot be searched at all (a capacity out of 1..64, no tubes or more than 64, a
    // negative colour id, a tube over capacity, too many colours for the capacity), or nothing.
    static std::optional<std::string> Unsearchable(const std::vector<TubeContents>& tubes,
                                                   int32_t capacity);

    // Searches `tubes` (every tube in play). The deal must pass Unsearchable.
    WaterSolveResult Solve(const std::vector<TubeContents>& tubes, int32_t capacity,
                           WaterSearch search, bool wantPath = false);

    void SetMaxStates(uint64_t maxStates) { maxStates_ = maxStates; }
    uint64_t MaxStates() const { return maxStates_; }

    // A flag another thread may raise to abandon a running search: the search looks at it every
    // few thousand positions and then answers "not solvable" with nothing explored, so a caller
    // that raised it must ignore the answer. Null (the default) never cancels.
    void SetCancelFlag(const std::atomic<bool>* cancel) { cancel_ = cancel; }

    struct Buffers;

  private:
    uint64_t maxStates_ = 40'000'000;
    const std::atomic<bool>* cancel_ = nullptr;
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace WaterSort
