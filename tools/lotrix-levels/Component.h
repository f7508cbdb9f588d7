#pragma once

#include <cstdint>
#include <vector>

#include "rules/parking/CompactBoard.h"
#include "rules/parking/Map.h"

namespace Gameplays::Lotrix::Levels {

// Every board reachable from a start board (its set of mutually reachable boards) with each
// board's distance to the exit: the fewest slides that take the player's car out.
class Component {
  public:
    // Explores from `start`; false when the board is not covered by the packed search or the
    // set holds more than `limit` boards.
    bool Explore(const Map& start, std::size_t limit);

    std::size_t Size() const { return keys_.size(); }
    // Smallest key of the set: two boards of one car family share it exactly when they reach
    // each other.
    uint64_t Canonical() const { return canonical_; }
    // Index of a board farthest from the exit (the first found among equals); -1 when no board
    // of the set can get out.
    int64_t Farthest() const { return farthest_; }
    int32_t Distance(std::size_t index) const { return distance_[index]; }
    Map BoardAt(std::size_t index) const { return board_.Decode(keys_[index], -1); }
    const CompactBoard& Board() const { return board_; }

  private:
    int64_t Find(uint64_t key) const;
    void Add(uint64_t key);

    CompactBoard board_;
    std::vector<uint64_t> keys_;
    std::vector<int32_t> distance_;
    std::vector<int64_t> table_;
    uint64_t mask_ = 0;
    uint64_t canonical_ = 0;
    int64_t farthest_ = -1;
};

}  // namespace Gameplays::Lotrix::Levels
