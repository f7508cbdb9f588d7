/*
 * Climbs toward boards that need many moves by changing and regrading the boards held in each
 * island's pool. Start fills the pools. Each Round then draws parents on the calling thread,
 * mutates and grades them in parallel, and merges the results serially. Parallel tasks only read
 * the shared members and write their own result slot, so pools, best and archive need no lock.
 * Round needs a prior Start, since without islands it has no candidates to make.
 */
#include "rules/parking/PoolClimber.h"

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "rules/parking/BoardFamily.h"
#include "rules/parking/BoardMutations.h"

namespace Gameplays::Lotrix {

namespace {

// Each step can be undone, so different inputs always give different outputs.
uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDULL;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ULL;
    value ^= value >> 33;
    return value;
}

// Start passes round -1 and Round counts from 1, so the two never share a round number. Within a
// round, different task numbers give different seeds.
uint64_t TaskSeed(uint64_t seed, int round, std::size_t task) {
    return Mix(seed ^ Mix(static_cast<uint64_t>(round) * 0x9E3779B97F4A7C15ULL +
                          static_cast<uint64_t>(task)));
}

// One explorer per thread: its buffers are kept from one candidate to the next.
ReachableBoards& ThreadExplorer() {
    thread_local ReachableBoards explorer;
    return explorer;
}

std::optional<ClimbedBoard> Grade(const Map& board, std::size_t limit) {
    ClimbedBoard graded;
    if (!EvaluateBoard(ThreadExplorer(), board, limit, graded)) {
        return std::nullopt;
    }
    return graded;
}

// Makes 4 to 12 attempts to add a car beside the first one, stopping early once maxCars is
// reached.
Map RandomBoard(std::mt19937_64& random, int32_t row, int32_t size, int maxCars) {
    std::vector<Car> cars;
    cars.emplace_back(static_cast<int32_t>(random() % 3), row, 2, Orientation::Horizontal);
    const int wanted = 4 + static_cast<int>(random() % 9);
    for (int k = 0; k < wanted && static_cast<int>(cars.size()) < maxCars; ++k) {
        AddRandomCar(cars, random, size);
    }
    return Normalised(Map(size, size, MakeCars(std::move(cars))));
}

}  // namespace

// The row list repeats over the islands: with rows {1, 1, 0, 2}, island 6 takes entry 6 % 4 = 2,
// row 0.
int32_t PoolClimber::RowOf(std::size_t island) const {
    const int32_t row = options_.rows.empty() ? 2 : options_.rows[island % options_.rows.size()];
    return std::clamp(row, 0, options_.size - 1);
}

void PoolClimber::Keep(const ClimbedBoard& board) {
    best_ = std::max(best_, board.moves);
    if (board.moves >= options_.keepFrom) {
        // emplace leaves an existing entry alone, so the first board found for an id stays.
        archive_.emplace(board.id, board);
    }
}

void PoolClimber::Start(uint64_t seed, const ParallelFor& parallel) {
    seed_ = seed;
    round_ = 0;
    islands_.assign(static_cast<std::size_t>(options_.islands), Island{});
    const std::size_t perIsland = static_cast<std::size_t>(options_.poolSize);
    const std::size_t count = islands_.size() * perIsland;
    std::vector<std::optional<ClimbedBoard>> graded(count);
    parallel(count, [&](std::size_t task) {
        std::mt19937_64 random(TaskSeed(seed_, -1, task));
        const int32_t row = RowOf(task / perIsland);
        // The generator runs on between attempts, so each retry tries a new board. After 50
        // failures the slot stays empty and the pool starts smaller.
        for (int attempt = 0; attempt < 50 && !graded[task]; ++attempt) {
            graded[task] =
                Grade(RandomBoard(random, row, options_.size, options_.maxCars), options_.limit);
        }
    });
    for (std::size_t i = 0; i < islands_.size(); ++i) {
        std::vector<ClimbedBoard> candidates;
        for (std::size_t k = 0; k < perIsland; ++k) {
            if (graded[i * perIsland + k]) {
                candidates.push_back(std::move(*graded[i * perIsland + k]));
            }
        }
        Merge(islands_[i], candidates);
    }
}

void PoolClimber::Merge(Island& island, std::vector<ClimbedBoard>& candidates) {
    std::set<std::string> ids;
    for (const ClimbedBoard& board : island.pool) {
        ids.insert(board.id);
    }
    for (ClimbedBoard& board : candidates) {
        // Must come before the move below, and also records boards that the pool then drops as
        // duplicates or cuts off.
        Keep(board);
        if (ids.insert(board.id).second) {
            island.pool.push_back(std::move(board));
        }
    }
    // Longest first; among equals the ones already there, then in the order made.
    std::stable_sort(
        island.pool.begin(), island.pool.end(),
        [](const ClimbedBoard& a, const ClimbedBoard& b) { return a.moves > b.moves; });
    if (island.pool.size() > static_cast<std::size_t>(options_.poolSize)) {
        island.pool.resize(static_cast<std::size_t>(options_.poolSize));
    }
    const int32_t best = island.pool.empty() ? 0 : island.pool.front().moves;
    island.idle = best > island.best ? 0 : island.idle + 1;
    island.best = std::max(island.best, best);
}

void PoolClimber::Round(const ParallelFor& parallel) {
    ++round_;
    const std::size_t perIsland = static_cast<std::size_t>(options_.batch);
    const std::size_t count = islands_.size() * perIsland;
    // The candidates of the round, drawn before any is graded.
    std::vector<Map> trials;
    trials.reserve(count);
    // Tasks use numbers 0 to count - 1, so count gives the draws a seed number of their own.
    std::mt19937_64 draw(TaskSeed(seed_, round_, count));
    for (std::size_t i = 0; i < islands_.size(); ++i) {
        const std::vector<ClimbedBoard>& pool = islands_[i].pool;
        for (std::size_t k = 0; k < perIsland; ++k) {
            if (pool.empty()) {
                trials.push_back(RandomBoard(draw, RowOf(i), options_.size, options_.maxCars));
                continue;
            }
            // The better of two draws: the longest boards are changed most often.
            const std::size_t a = draw() % pool.size();
            const std::size_t b = draw() % pool.size();
            // The pool is sorted longest first, so the smaller index is the longer board. In a
            // pool of 16 the front is picked with chance 31/256, the last with 1/256.
            trials.push_back(pool[std::min(a, b)].start);
        }
    }
    std::vector<std::optional<ClimbedBoard>> graded(count);
    parallel(count, [&](std::size_t task) {
        std::mt19937_64 random(TaskSeed(seed_, round_, task));
        graded[task] = Grade(MutateBoard(trials[task], random, options_.maxCars), options_.limit);
    });
    for (std::size_t i = 0; i < islands_.size(); ++i) {
        std::vector<ClimbedBoard> candidates;
        for (std::size_t k = 0; k < perIsland; ++k) {
            if (graded[i * perIsland + k]) {
                candidates.push_back(std::move(*graded[i * perIsland + k]));
            }
        }
        Island& island = islands_[i];
        Merge(island, candidates);
        if (island.idle >= options_.patience) {
            // The emptied pool makes the next round draw random boards for this island; its
            // earlier finds stay in the archive.
            island = Island{};
        }
    }
}

}  // namespace Gameplays::Lotrix
