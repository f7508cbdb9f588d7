#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/parking/BoardClimber.h"

namespace Gameplays::Lotrix {

// Runs task(0) … task(count − 1), on as many threads as it likes; returns when all are done.
using ParallelFor =
    std::function<void(std::size_t count, const std::function<void(std::size_t)>& task)>;

// A stronger climb for the longest boards: several islands, each a pool of the best sets of
// boards it has found (by the fewest moves a player needs, one board per set). Every round each
// island draws boards from its pool, favouring the longest, changes each by one to three moves
// of the larger neighbourhood (add, remove, replace, shift or resize a car, move the player's
// car and its exit to another row), grades the changed boards and keeps the best in its pool.
// Candidates of a round are made from the round's seed and graded side by side, then merged in
// a fixed order, so the thread count never changes the outcome.
class PoolClimber {
  public:
    struct Options {
        int32_t size = 6;
        std::size_t limit = 300000;  // largest set of boards explored per candidate
        int maxCars = 15;            // the player's car included
        int islands = 16;            // independent pools
        // The player's row of each island's random boards, island by island in turn. The
        // longest boards have the exit on the second row from an edge.
        std::vector<int32_t> rows = {1, 1, 0, 2};
        int poolSize = 16;      // best sets an island keeps
        int batch = 16;         // candidates per island and round
        int32_t keepFrom = 30;  // every set at least this long goes to the archive
        // An island whose best has not risen for this many rounds starts again from random
        // boards: the longest sets are lone peaks, found far more often by fresh climbs than
        // by climbing on around one.
        int patience = 40;
    };

    explicit PoolClimber(const Options& options) : options_(options) {}

    // Fills every island with random boards of its row.
    void Start(uint64_t seed, const ParallelFor& parallel);
    // One round over every island.
    void Round(const ParallelFor& parallel);

    // The longest set found so far (0 before Start).
    int32_t Best() const { return best_; }
    // Every set found of at least `keepFrom` moves, by id.
    const std::map<std::string, ClimbedBoard>& Archive() const { return archive_; }

  private:
    struct Island {
        std::vector<ClimbedBoard> pool;  // longest first
        int32_t best = 0;
        int idle = 0;
    };

    void Merge(Island& island, std::vector<ClimbedBoard>& candidates);
    int32_t RowOf(std::size_t island) const;
    void Keep(const ClimbedBoard& board);

    Options options_;
    uint64_t seed_ = 0;
    int round_ = 0;
    int32_t best_ = 0;
    std::vector<Island> islands_;
    std::map<std::string, ClimbedBoard> archive_;
};

}  // namespace Gameplays::Lotrix
