/*
 * Explore floods outwards from a start board with a pruned breadth-first search, then runs a
 * second breadth-first pass back from the boards that can drive straight out to give each board
 * its distance. Boards live in parallel vectors that share one index, in the order found, and the
 * vector of keys doubles as the search queue. An open-addressing table maps a key to that index,
 * and Find, Add and the neighbour walk of the second pass all rely on it.
 */
#include "rules/parking/ReachableBoards.h"

#include <algorithm>

namespace Gameplays::Lotrix {

namespace {

// The index table is kept at most a quarter full.
constexpr std::size_t kSlotsPerBoard = 4;

// The product's high bits depend on all bits of the key, so callers take the slot from the top
// with shift_.
inline uint64_t Spread(uint64_t key) {
    return key * 0x9E3779B97F4A7C15ULL;
}

}  // namespace

// Ends at the key or at the first empty slot (a negative entry). The loop has no other stop, so it
// needs the free slots that Add guarantees.
int64_t ReachableBoards::Find(uint64_t key) const {
    for (uint64_t slot = Spread(key) >> shift_;; slot = (slot + 1) & mask_) {
        const int32_t at = table_[slot];
        if (at < 0) {
            return -1;
        }
        if (keys_[static_cast<std::size_t>(at)] == key) {
            return at;
        }
    }
}

// The key must not be in the table yet, as no check for duplicates is made here.
void ReachableBoards::Add(uint64_t key, uint64_t cells, uint64_t cellsT, int moved, int from) {
    // Growth comes before the slot is computed because it changes mask_ and shift_. With 4096
    // slots, the 1025th board needs 4100, so the table doubles to 8192 and shift_ drops from 52 to
    // 51.
    if ((keys_.size() + 1) * kSlotsPerBoard > table_.size()) {
        table_.assign(table_.size() * 2, -1);
        mask_ = table_.size() - 1;
        --shift_;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            uint64_t slot = Spread(keys_[i]) >> shift_;
            while (table_[slot] >= 0) {
                slot = (slot + 1) & mask_;
            }
            table_[slot] = static_cast<int32_t>(i);
        }
    }
    uint64_t slot = Spread(key) >> shift_;
    while (table_[slot] >= 0) {
        slot = (slot + 1) & mask_;
    }
    table_[slot] = static_cast<int32_t>(keys_.size());
    keys_.push_back(key);
    cells_.push_back(cells);
    cellsT_.push_back(cellsT);
    moved_.push_back(static_cast<int8_t>(moved));
    from_.push_back(static_cast<int8_t>(from));
}

bool ReachableBoards::Explore(const Map& start, std::size_t limit, ExitRule rule) {
    keys_.clear();
    cells_.clear();
    cellsT_.clear();
    moved_.clear();
    from_.clear();
    distance_.clear();
    constexpr int kInitialBits = 12;
    table_.assign(std::size_t{1} << kInitialBits, -1);
    mask_ = table_.size() - 1;
    shift_ = 64 - kInitialBits;
    farthest_ = -1;
    if (!board_.Prepare(start, rule)) {
        return false;
    }
    const uint64_t first = board_.StartKey();
    Add(first, board_.Occupancy(first), board_.TransposedOccupancy(first), -1, 0);
    // Breadth first from the start with the solver's pruning: slides of the car that just
    // moved were found by the board before, and slides of an earlier car that keep clear of
    // the last slide were made first by that board.
    for (std::size_t head = 0; head < keys_.size(); ++head) {
        // Copied by value, since Add may reallocate the vectors while this board is being
        // expanded.
        const uint64_t key = keys_[head];
        const uint64_t cells = cells_[head];
        const uint64_t cellsT = cellsT_[head];
        const int moved = moved_[head];
        uint32_t todo = board_.MovableCars();
        uint64_t lastSwept = 0;
        uint64_t lastSweptT = 0;
        if (moved >= 0) {
            const int at = board_.Position(key, moved);
            const uint32_t earlierCars = (uint32_t{1} << moved) - 1;
            // With moved = 2, earlierCars is binary 011: car 2 drops out, cars 3 and up stay, and
            // cars 0 and 1 stay only if CarsCrossing names them.
            todo &= (~earlierCars & ~(uint32_t{1} << moved)) |
                    (board_.CarsCrossing(moved, from_[head], at) & earlierCars);
            lastSwept = board_.SweptCells(moved, from_[head], at);
            lastSweptT = board_.TransposedSweptCells(moved, from_[head], at);
        }
        for (; todo != 0; todo &= todo - 1) {
            const int i = std::countr_zero(todo);
            const int p = board_.Position(key, i);
            uint32_t to = board_.SlideTargets(i, p, cells, cellsT);
            if (i < moved && to != 0) {
                to &= board_.SlidesMeeting(i, p, lastSwept, lastSweptT);
            }
            for (; to != 0; to &= to - 1) {
                const int q = std::countr_zero(to);
                const uint64_t next = board_.Moved(key, i, p, q);
                if (Find(next) >= 0) {
                    continue;
                }
                // The old cells are cleared before the new ones are set, because a short slide can
                // overlap the car's old place.
                Add(next, (cells & ~board_.CellsOf(i, p)) | board_.CellsOf(i, q),
                    (cellsT & ~board_.TransposedCellsOf(i, p)) | board_.TransposedCellsOf(i, q), i,
                    p);
            }
        }
        // Tested once per expanded board, so the set can pass the limit by one board's successors
        // before the search stops. Distances are filled in only when true is returned.
        if (keys_.size() > limit) {
            return false;
        }
    }
    canonical_ = *std::min_element(keys_.begin(), keys_.end());
    // Distances grow outwards from the boards that can drive straight out (distance 1).
    distance_.assign(keys_.size(), -1);
    std::vector<uint32_t> queue;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (board_.IsWinnable(keys_[i], cells_[i])) {
            distance_[i] = 1;
            queue.push_back(static_cast<uint32_t>(i));
        }
    }
    // All winnable boards start in the queue at 1, so the first distance a board gets is its
    // smallest: their neighbours get 2, the next layer 3. Working backwards is valid because every
    // slide can be undone.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const uint32_t at = queue[head];
        ForEachNeighbour(at, [&](std::size_t neighbour, int) {
            if (distance_[neighbour] < 0) {
                distance_[neighbour] = distance_[at] + 1;
                queue.push_back(static_cast<uint32_t>(neighbour));
            }
        });
    }
    int32_t best = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // The strict comparison keeps the first of equals, and boards at -1 never pass the initial
        // 0.
        if (distance_[i] > best) {
            best = distance_[i];
            farthest_ = static_cast<int64_t>(i);
        }
    }
    return true;
}

}  // namespace Gameplays::Lotrix
