#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// How the player's car may leave. SlideOnly: by a slide that starts left of the edge column,
// as the move generator has it (a car already touching the right edge must back off first).
// Drag: also straight from the edge column, as a drag in the game allows.
enum class ExitRule { SlideOnly, Drag };

// A board of up to 64 cells packed for fast searching. The cars' fixed coordinates, lengths
// and orientations are prepared once; a board of that family is then one 64-bit key holding
// every car's sliding coordinate in just enough bits, and its cells are one occupancy mask
// (bit row * width + column). Slides are tested against precomputed per-car cell masks.
class CompactBoard {
  public:
    static constexpr int kMaxCars = 32;
    static constexpr int kMaxPositions = 9;
    // Never a key: keys use at most 63 bits.
    static constexpr uint64_t kNoKey = ~uint64_t{0};

    // Packs `map` when the fast search covers it: at most 64 cells, the player's car
    // horizontal with length 2 and not yet at the exit, every car on the board, no overlaps,
    // and the keys fit in 63 bits. False otherwise (the caller falls back to the plain search).
    bool Prepare(const Map& map, ExitRule rule = ExitRule::SlideOnly);

    int CarCount() const { return carCount_; }
    // How many low bits of a key its cars' fields use.
    int KeyBits() const { return keyBits_; }
    uint64_t StartKey() const { return startKey_; }

    // Sliding coordinate of car `i` in `key`.
    int Position(uint64_t key, int i) const {
        return static_cast<int>((key >> lanes_[i].shift) & lanes_[i].fieldMask);
    }
    // Key with car `i` moved from `from` to `to`.
    uint64_t Moved(uint64_t key, int i, int from, int to) const {
        return key ^ (static_cast<uint64_t>(from ^ to) << lanes_[i].shift);
    }
    // Cells of car `i` at sliding coordinate `p`; at the exit position only its on-board cell.
    uint64_t CellsOf(int i, int p) const { return cells_[i][p]; }
    // Cells covered by every car of `key`.
    uint64_t Occupancy(uint64_t key) const;
    // The player's car of this board can drive straight out: every cell right of it is empty
    // and, under the slide rule, it is not on the edge column (the generator gives it no slide
    // from there).
    bool IsWinnable(uint64_t key, uint64_t occupancy) const {
        return (occupancy & exitPath_[Position(key, 0)]) == 0;
    }
    // The same cells, transposed: bit column * height + row, so that a vertical car's column
    // is one run of bits as a horizontal car's row is.
    uint64_t TransposedCellsOf(int i, int p) const { return cellsT_[i][p]; }
    uint64_t TransposedOccupancy(uint64_t key) const;
    // The lowest and highest sliding coordinate car `i` at `p` can reach, given the cells of
    // every car of the board (plain and transposed; its own cells do not block it), packed as
    // low | high << 8. The slide into the exit is left out: it is only open on a winnable board.
    int Reach(int i, int p, uint64_t cells, uint64_t cellsT) const {
        const uint64_t along = (cells & lanes_[i].alongMask) | (cellsT & ~lanes_[i].alongMask);
        const uint64_t line = (along >> lanes_[i].lineShift) & lanes_[i].lineMask;
        return lanes_[i].reach[static_cast<std::size_t>(p) * 256 + line];
    }
    // The same reach as a bit set of the sliding coordinates car `i` at `p` can slide to, `p`
    // itself left out.
    uint32_t SlideTargets(int i, int p, uint64_t cells, uint64_t cellsT) const {
        const int reach = Reach(i, p, cells, cellsT);
        return ((uint32_t{2} << (reach >> 8)) - (uint32_t{1} << (reach & 0xFF))) &
               ~(uint32_t{1} << p);
    }
    // Every cell car `i` covers while sliding between coordinates `from` and `to`.
    uint64_t SweptCells(int i, int from, int to) const { return swept_[i][from][to]; }
    // The same cells, transposed.
    uint64_t TransposedSweptCells(int i, int from, int to) const { return sweptT_[i][from][to]; }
    // The places car `i` at `p` could slide to whose sweep meets `swept` (plain and transposed
    // cells that car `i` does not cover), as a bit set of sliding coordinates: a slide to the
    // left meets it when a met cell lies left of the car and at or right of where it stops; a
    // slide to the right, when one lies right of the car and at or left of its far end.
    uint32_t SlidesMeeting(int i, int p, uint64_t swept, uint64_t sweptT) const {
        const Lane& lane = lanes_[i];
        const uint64_t along = (swept & lane.alongMask) | (sweptT & ~lane.alongMask);
        const uint32_t met = static_cast<uint32_t>((along >> lane.lineShift) & lane.lineMask);
        const uint32_t before = met & ((uint32_t{1} << p) - 1);
        const uint32_t after = met & ~((uint32_t{1} << (p + lane.length)) - 1);
        const uint32_t left =
            before == 0 ? 0 : (uint32_t{2} << (31 - std::countl_zero(before))) - 1;
        const uint32_t right =
            after == 0 ? 0 : ~((uint32_t{1} << (std::countr_zero(after) - lane.length + 1)) - 1);
        return left | right;
    }
    // Bit offset of car `i`'s field in a key.
    int Shift(int i) const { return lanes_[i].shift; }
    // The most slides one car can have from one place: its line's positions but one.
    int MostSlides() const { return mostSlides_; }
    // Cars that can slide at all (their line is longer than they are), as a bit set.
    uint32_t MovableCars() const { return movable_; }
    // Cars whose line meets the cells car `i` swept sliding between `from` and `to`.
    uint32_t CarsCrossing(int i, int from, int to) const { return crossing_[i][from][to]; }
    // Cells of the whole line car `i` slides along.
    uint64_t LineCells(int i) const { return lineCells_[i]; }
    bool IsHorizontal(int i) const { return horizontal_[i]; }
    // The cells just before and just after car `i` at `p` along its axis, where they are on
    // the board (none past the right edge for the player's car on the edge column): a car
    // whose neighbour cells are all taken cannot slide.
    uint64_t NeighbourCells(int i, int p) const { return neighbours_[i][p]; }
    // Of the cars in `cars`, those that can slide on the board of `key` and `cells`: a car
    // can when a cell just before or just after it along its axis is empty.
    uint32_t SlidingCars(uint64_t key, uint64_t cells, uint32_t cars) const {
        uint32_t sliding = 0;
        for (; cars != 0; cars &= cars - 1) {
            const int i = std::countr_zero(cars);
            const uint32_t free = (neighbours_[i][Position(key, i)] & ~cells) != 0 ? 1 : 0;
            sliding |= free << i;
        }
        return sliding;
    }
    // How near the player's car is to the exit. 1 or 2: exactly that many slides take it out
    // (1: it can drive straight out; 2: it stands on the edge column and can back off, or one
    // car across its path can leave the row in one slide). 0: anything else (the search has to
    // tell).
    int ShortExitDistance(uint64_t key, uint64_t cells, uint64_t cellsT) const;
    ExitRule Rule() const { return rule_; }
    // Cells of the player's path to the exit that other cars cover (none once it can drive out;
    // under the slide rule the edge column counts as all blocked).
    int PathBlockers(uint64_t key, uint64_t cells) const {
        return std::popcount(cells & exitPath_[Position(key, 0)] & boardCells_);
    }
    // True when the player's car can never reach the exit, shown without a search: every
    // car gets the widest range it could ever slide over, narrowed until nothing changes by
    // two facts: cars on one line never pass each other, and no car enters a cell that another
    // car covers wherever in its range it stands. False means nothing (a search must tell).
    bool IsProvenStuck(uint64_t key) const;
    // Highest sliding coordinate car `i` may take (the exit position for the player's car).
    int MaxPosition(int i) const { return maxPosition_[i]; }
    // Sliding coordinate of the player's car at the exit.
    int ExitPosition() const { return maxPosition_[0]; }
    // The player's car at `p` touches the right edge and has no slide to the right.
    bool OnEdgeColumn(int p) const { return p == maxPosition_[0] - 1; }

    // Calls visit(car, to, newKey) for every one-slide successor of `key` except the slides of
    // car `skipCar` (-1 for none), in the generator's order. Slides into the exit are
    // included as visit(0, ExitPosition(), key').
    template <typename Visit>
    void ForEachSuccessor(uint64_t key, uint64_t occupancy, int skipCar, Visit&& visit) const;

    // The board of `key` as a Map with a fresh car array, in the prepared board's size.
    Map Decode(uint64_t key, int32_t highlightIndex) const;
    // Index of the only car whose coordinate differs between the two keys; -1 when none.
    int MovedCar(uint64_t before, uint64_t after) const;

  private:
    const uint16_t* ReachTableFor(int length, int axis);
    // The car across the player's row on cell `blocker` can leave the row in one slide.
    bool CanLeavePlayerRow(uint64_t key, uint64_t cells, uint64_t cellsT, uint64_t blocker) const;

    int carCount_ = 0;
    int keyBits_ = 0;
    ExitRule rule_ = ExitRule::SlideOnly;
    int32_t width_ = 0;
    int32_t height_ = 0;
    uint64_t startKey_ = 0;
    CarArray templateCars_;
    // What the search reads of every car at every board, kept together.
    struct Lane {
        uint64_t fieldMask = 0;  // its field in a key, once shifted down
        // All ones for a horizontal car (its line is read from the plain cells), none for a
        // vertical one (from the transposed cells).
        uint64_t alongMask = 0;
        uint64_t lineMask = 0;            // the cells of its line, once shifted down
        const uint16_t* reach = nullptr;  // its reach table
        int32_t shift = 0;                // bit offset of its field in a key
        int32_t lineShift = 0;            // bit offset of its line in the (transposed) cells
        int32_t length = 0;
    };
    std::array<Lane, kMaxCars> lanes_{};
    std::array<int, kMaxCars> maxPosition_{};
    std::array<bool, kMaxCars> horizontal_{};
    std::array<std::array<uint64_t, kMaxPositions>, kMaxCars> cells_{};
    std::array<std::array<uint64_t, kMaxPositions>, kMaxCars> cellsT_{};
    std::array<std::array<std::array<uint64_t, kMaxPositions>, kMaxPositions>, kMaxCars> swept_{};
    std::array<std::array<std::array<uint64_t, kMaxPositions>, kMaxPositions>, kMaxCars> sweptT_{};
    std::array<uint64_t, kMaxCars> lineCells_{};
    uint32_t movable_ = 0;
    uint64_t boardCells_ = 0;
    int mostSlides_ = 0;
    std::array<std::array<std::array<uint32_t, kMaxPositions>, kMaxPositions>, kMaxCars>
        crossing_{};
    // One table per (length, line size), made when first needed: for each position and each
    // set of blocked line cells, the reach of a car there.
    std::array<std::vector<uint16_t>, 64> reach_;
    std::array<std::array<uint64_t, kMaxPositions>, kMaxCars> neighbours_{};
    // Vertical cars per column, as bit sets of car indices.
    std::array<uint32_t, 8> verticalInColumn_{};
    // The same sets by cell: the vertical cars of the cell's column.
    std::array<uint32_t, 64> verticalAtCell_{};
    // Per car, the sliding coordinates at which it keeps clear of the player's row.
    std::array<uint32_t, kMaxCars> clearOfPlayerRow_{};
    // Cells that must be empty for the player's car at p to drive out; all bits where it
    // cannot (at the exit, and on the edge column under the slide rule).
    std::array<uint64_t, kMaxPositions> exitPath_{};
};

template <typename Visit>
void CompactBoard::ForEachSuccessor(uint64_t key, uint64_t occupancy, int skipCar,
                                    Visit&& visit) const {
    for (int i = 0; i < carCount_; ++i) {
        if (i == skipCar || maxPosition_[i] == 0) {
            continue;
        }
        const int p = Position(key, i);
        const auto& cells = cells_[i];
        const uint64_t others = occupancy & ~cells[p];
        int low = p;
        while (low > 0 && (cells[low - 1] & others) == 0) {
            --low;
        }
        int high = p;
        // The player's car on the edge column gets no slide to the right.
        const int top = (i == 0 && OnEdgeColumn(p)) ? p : maxPosition_[i];
        while (high < top && (cells[high + 1] & others) == 0) {
            ++high;
        }
        // Horizontal: right then left; vertical: up then down; the farther slide first.
        if (horizontal_[i]) {
            for (int q = high; q > p; --q) {
                visit(i, q, Moved(key, i, p, q));
            }
            for (int q = low; q < p; ++q) {
                visit(i, q, Moved(key, i, p, q));
            }
        } else {
            for (int q = low; q < p; ++q) {
                visit(i, q, Moved(key, i, p, q));
            }
            for (int q = high; q > p; --q) {
                visit(i, q, Moved(key, i, p, q));
            }
        }
    }
}

}  // namespace Gameplays::Lotrix
