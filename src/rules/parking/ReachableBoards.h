#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/parking/CompactBoard.h"
#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// Every board reachable from a start board (its set of mutually reachable boards, since every
// slide can be undone) with each board's distance to the exit: the fewest slides that take the
// player's car out. Works on packed boards with the solver's reach tables. One object keeps its
// buffers between explorations; not for two threads at once.
class ReachableBoards {
  public:
    // Explores from `start`; false when the board is not covered by the packed search or the
    // set holds more than `limit` boards. `rule` says whether the player's car may drive out
    // from the edge column (the drag of the game) or only by a slide that starts further left.
    bool Explore(const Map& start, std::size_t limit, ExitRule rule = ExitRule::SlideOnly);

    std::size_t Size() const { return keys_.size(); }
    // Smallest key of the set: two boards of one car family share it exactly when they reach
    // each other.
    uint64_t Canonical() const { return canonical_; }
    // Index of a board farthest from the exit (the first found among equals); -1 when no board
    // of the set can get out. Board 0 is the start board.
    int64_t Farthest() const { return farthest_; }
    // Fewest slides from board `index` to the exit; -1 when it cannot get out.
    int32_t Distance(std::size_t index) const { return distance_[index]; }
    Map BoardAt(std::size_t index) const { return board_.Decode(keys_[index], -1); }
    uint64_t KeyAt(std::size_t index) const { return keys_[index]; }
    const CompactBoard& Board() const { return board_; }
    // Cells of the player's path that cars cover on board `index`.
    int PathBlockers(std::size_t index) const {
        return board_.PathBlockers(keys_[index], cells_[index]);
    }
    // Index of the board with this key; -1 when it is not in the set.
    int64_t Find(uint64_t key) const;
    // Calls visit(neighbourIndex, car) for every board one slide from board `index` (the slide
    // into the exit left out), in the generator's order of cars.
    template <typename Visit>
    void ForEachNeighbour(std::size_t index, Visit&& visit) const;

  private:
    void Add(uint64_t key, uint64_t cells, uint64_t cellsT, int moved, int from);

    CompactBoard board_;
    std::vector<uint64_t> keys_;
    std::vector<uint64_t> cells_;
    std::vector<uint64_t> cellsT_;
    std::vector<int32_t> distance_;
    std::vector<int32_t> table_;
    uint64_t mask_ = 0;
    int shift_ = 0;
    uint64_t canonical_ = 0;
    int64_t farthest_ = -1;
    // Which car made each board and from where, for the search's pruning.
    std::vector<int8_t> moved_;
    std::vector<int8_t> from_;
};

template <typename Visit>
void ReachableBoards::ForEachNeighbour(std::size_t index, Visit&& visit) const {
    const uint64_t key = keys_[index];
    for (uint32_t todo = board_.MovableCars(); todo != 0; todo &= todo - 1) {
        const int i = std::countr_zero(todo);
        const int p = board_.Position(key, i);
        const int reach = board_.Reach(i, p, cells_[index], cellsT_[index]);
        for (int q = reach & 0xFF; q <= (reach >> 8); ++q) {
            if (q != p) {
                const int64_t at = Find(board_.Moved(key, i, p, q));
                if (at >= 0) {
                    visit(static_cast<std::size_t>(at), i);
                }
            }
        }
    }
}

}  // namespace Gameplays::Lotrix
