#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rules/parking/CompactBoard.h"
#include "rules/parking/Map.h"
#include "rules/parking/MapSolution.h"

namespace Gameplays::Lotrix {

// What a solve found: the shortest solution (none when the board has no way out) and how
// many distinct boards the search touched, the start board included.
struct SolveResult {
    std::shared_ptr<MapSolution> solution;
    std::size_t explored = 0;
    // The search gave up at the solver's state budget: no answer, not "no way out".
    bool exhausted = false;
};

// The fast breadth-first solver. It answers exactly what the plain search of
// FindSolutionBFSStraight answers (the same boards in the same order), but works on packed
// boards: one 64-bit key per board, occupancy masks, an open-addressing visited table and no
// allocation per successor. Boards it does not cover go to the plain search.
//
// One solver keeps its buffers between solves, so solving many boards with the same solver
// allocates only while a board needs more room than any before it. Not for use by two
// threads at once; give each thread its own solver.
class ParkingSolver {
  public:
    // The shortest solution of `initial`, with Moves[0] = `initial` itself.
    SolveResult Solve(const Map& initial);
    // Only the number of slides of the shortest solution (none when there is no way out);
    // `explored` receives the distinct boards touched. With ExitRule::Drag the player's car
    // may also drive out straight from the edge column, as a drag in the game lets it: the
    // fewest moves a player needs.
    std::optional<int32_t> SolveMoves(const Map& initial, std::size_t* explored = nullptr,
                                      ExitRule rule = ExitRule::SlideOnly);

    // The most boards one solve may touch; 0, the default, for no limit. A solve that would
    // touch more gives up with no solution and Exhausted() true, so that a hostile board
    // cannot keep a caller for minutes; a board solved within the budget gets the very answer
    // it gets without one.
    void SetStateBudget(std::size_t boards) { budget_ = boards; }
    // The last solve gave up at the state budget.
    bool Exhausted() const { return exhausted_; }

  private:
    // A board the search stopped at and the fewest slides from it to the exit.
    struct Found {
        int64_t index;  // in the queue; -1 when no board of the set can get out
        int distance;
    };
    // Searches the prepared board. With `movesOnly` false (the solution's boards are wanted) it
    // stops at the first board that can drive straight out (the one the plain search's solution
    // passes). With `movesOnly` true it stops one layer earlier, at the first board two slides from
    // the exit, which gives the same count.
    template <bool movesOnly>
    Found Search();
    bool Insert(uint64_t key);
    // Readies the visited table for a new search: empty, and at least as large as before.
    void StartTable();
    void Grow();

    // One found board: its key, its cells, the board it was found from and the car that moved.
    struct Node {
        uint64_t key;
        uint64_t cells;
        uint64_t cellsT;
        uint32_t parent;
        int16_t movedCar;   // -1 for the start board
        int16_t movedFrom;  // the moved car's coordinate on the parent board
        uint32_t sliding;   // the cars that can slide on this board, as a bit set
    };

    CompactBoard board_;
    std::size_t budget_ = 0;
    bool exhausted_ = false;
    // The boards found, in the order found; only the first nodeCount_ are in use.
    std::vector<Node> nodes_;
    std::size_t nodeCount_ = 0;
    // The visited table, open addressing with linear probes. A slot holds a key with a tag in
    // the bits above it; a slot whose tag is not the search's own is empty. Keys of up to
    // kTaggedKeyBits bits carry the search's number as their tag, so a new search (or a larger
    // table) only takes the next number instead of clearing every slot; longer keys carry no
    // tag and the table is cleared to kNoKey for them (bit 63 set: never a key).
    std::vector<uint64_t> table_;
    uint64_t tableMask_ = 0;
    int tableShift_ = 0;
    uint64_t tag_ = 0;
    uint64_t tagMask_ = 0;
    uint64_t epoch_ = 0;
    // The table holds untagged keys, which could pass for tagged ones: clear before tagging.
    bool tableUntagged_ = false;
};

// The plain breadth-first search over Map values: a queue of MapRecord, successors in the
// generator's order, a visited set by board equality, the goal test when a node is dequeued.
// It covers every board; the fast solver falls back to it and the tests hold the fast solver
// to it. `explored` receives the distinct boards touched.
// With a `budget` (0: none) the search gives up once it has touched more boards than that,
// returns null and sets `*exhausted`.
std::shared_ptr<MapSolution> FindSolutionBFSStraight(const Map& initial,
                                                     std::size_t* explored = nullptr,
                                                     std::size_t budget = 0,
                                                     bool* exhausted = nullptr);

// The shortest sequence of slides from `initial` to a board with the player's car at the
// exit, or none when there is no way out. Among equally short solutions the first in the
// generator's order wins. Safe to run on a worker thread while nothing writes the board.
std::shared_ptr<MapSolution> FindSolutionBFS(const Map& initial);

}  // namespace Gameplays::Lotrix
