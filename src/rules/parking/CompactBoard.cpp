/*
 * Turns a small board into lookup tables, so that a search can hold each position as one 64-bit
 * key and test slides with masks. Prepare has to succeed first: it gives each car a bit field in
 * the key and fills the per-car tables that the other methods index with a car and its coordinate.
 * The queries then read coordinates out of a key, combine table entries and leave the object
 * unchanged. Occupancy and TransposedOccupancy produce the two masks that the reach and exit tests
 * take along with the key, and Decode turns a key back into a Map.
 */
#include "rules/parking/CompactBoard.h"

#include <algorithm>
#include <bit>

namespace Gameplays::Lotrix {

// Results may be used only after true. The last two failure returns come when some tables already
// describe the new board and others still the previous one.
bool CompactBoard::Prepare(const Map& map, ExitRule rule) {
    rule_ = rule;
    if (!map.cars || map.cars->empty() || map.cars->size() > kMaxCars) {
        return false;
    }
    if (map.width < 2 || map.height < 1 || map.width > 8 || map.height > 8 ||
        map.width * map.height > 64) {
        return false;
    }
    const std::vector<Car>& cars = *map.cars;
    const Car& player = cars[0];
    // The player's coordinate is its left cell, so on a width of 6 column 4 touches the right edge
    // and column 5 is the exit position, which is refused as a start.
    if (!player.IsHorizontal() || player.length != 2 || player.column >= map.width - 1) {
        return false;
    }
    if (!map.TestMap()) {
        return false;
    }
    carCount_ = static_cast<int>(cars.size());
    // Cleared here because the loop below only ORs bits in; cars of an earlier board would
    // otherwise remain.
    verticalInColumn_.fill(0);
    width_ = map.width;
    height_ = map.height;
    templateCars_ = MakeCars(cars);
    startKey_ = 0;
    // Reach tables depend only on length and line size; they stay for the next board.
    int usedBits = 0;
    for (int i = 0; i < carCount_; ++i) {
        const Car& car = cars[static_cast<std::size_t>(i)];
        if (car.orientation != Orientation::Horizontal &&
            car.orientation != Orientation::Vertical) {
            return false;
        }
        horizontal_[i] = car.IsHorizontal();
        lanes_[i].alongMask = horizontal_[i] ? ~uint64_t{0} : 0;
        const int axis = horizontal_[i] ? width_ : height_;
        // The player's car gets one extra coordinate, the exit. On a width of 6 with length 2 it
        // runs 0 to 5 and takes 3 bits; a vertical car of length 3 on a height of 6 runs 0 to 3
        // and takes 2. A car as long as its line has 0 as its only coordinate and takes no bits.
        maxPosition_[i] = axis - car.length + (i == 0 ? 1 : 0);
        const int bits = std::bit_width(static_cast<unsigned>(maxPosition_[i]));
        lanes_[i].shift = usedBits;
        lanes_[i].fieldMask = (uint64_t{1} << bits) - 1;
        usedBits += bits;
        // Tested after each car, so no shift ever reaches 64 and bit 63 stays zero in every key,
        // which keeps kNoKey distinct.
        if (usedBits > 63) {
            return false;
        }
        for (int p = 0; p <= maxPosition_[i]; ++p) {
            uint64_t cells = 0;
            for (int k = 0; k < car.length; ++k) {
                const int column = horizontal_[i] ? p + k : car.column;
                const int row = horizontal_[i] ? car.row : p + k;
                // Drops the second cell of the player's car at the exit position, which would
                // otherwise wrap into the first column of the next row.
                if (column < width_ && row < height_) {
                    cells |= uint64_t{1} << (row * width_ + column);
                }
            }
            cells_[i][p] = cells;
            uint64_t transposed = 0;
            for (int k = 0; k < car.length; ++k) {
                const int column = horizontal_[i] ? p + k : car.column;
                const int row = horizontal_[i] ? car.row : p + k;
                if (column < width_ && row < height_) {
                    transposed |= uint64_t{1} << (column * height_ + row);
                }
            }
            cellsT_[i][p] = transposed;
        }
        for (int from = 0; from <= maxPosition_[i]; ++from) {
            uint64_t cells = 0;
            uint64_t transposed = 0;
            // The union grows one position at a time, so each entry costs one OR; it is stored
            // both ways round so callers need not order `from` and `to`.
            for (int to = from; to <= maxPosition_[i]; ++to) {
                cells |= cells_[i][to];
                transposed |= cellsT_[i][to];
                swept_[i][from][to] = swept_[i][to][from] = cells;
                sweptT_[i][from][to] = sweptT_[i][to][from] = transposed;
            }
        }
        for (int p = 0; p <= maxPosition_[i]; ++p) {
            uint64_t around = 0;
            if (p > 0) {
                // Removing the car's own cells leaves just the one cell that a step would newly
                // enter.
                around |= cells_[i][p - 1] & ~cells_[i][p];
            }
            if (p < maxPosition_[i]) {
                around |= cells_[i][p + 1] & ~cells_[i][p];
            }
            neighbours_[i][p] = around;
        }
        clearOfPlayerRow_[i] = 0;
        if (!horizontal_[i]) {
            verticalInColumn_[static_cast<std::size_t>(car.column)] |= uint32_t{1} << i;
            for (int p = 0; p <= maxPosition_[i]; ++p) {
                // With the player on row 2 and a car of length 3 on a height of 6, coordinates 0,
                // 1 and 2 cover the row and only 3 is clear, giving the bit set 1000.
                if (player.row < p || player.row >= p + car.length) {
                    clearOfPlayerRow_[i] |= uint32_t{1} << p;
                }
            }
        }
        lineCells_[i] = swept_[i][0][maxPosition_[i]];
        // Plain cells hold a row as consecutive bits and transposed cells hold a column so; hence
        // the different strides.
        lanes_[i].lineShift = horizontal_[i] ? car.row * width_ : car.column * height_;
        lanes_[i].lineMask = (uint64_t{1} << axis) - 1;
        lanes_[i].length = car.length;
        lanes_[i].reach = ReachTableFor(car.length, axis);
        startKey_ |= static_cast<uint64_t>(car.SlidingCoordinate()) << lanes_[i].shift;
    }
    keyBits_ = usedBits;
    for (int cell = 0; cell < 64; ++cell) {
        verticalAtCell_[static_cast<std::size_t>(cell)] =
            cell < width_ * height_ ? verticalInColumn_[static_cast<std::size_t>(cell % width_)]
                                    : 0;
    }
    movable_ = 0;
    mostSlides_ = 0;
    // Shifting a 64-bit value by 64 is undefined, so the full 8 by 8 board gets its mask directly.
    boardCells_ = width_ * height_ == 64 ? ~uint64_t{0} : (uint64_t{1} << (width_ * height_)) - 1;
    // A second pass, because crossing_ compares each car with the line cells of all the others,
    // which must be filled first. A car's own bit is set too, since its sweep lies on its own
    // line.
    for (int i = 0; i < carCount_; ++i) {
        mostSlides_ = std::max(mostSlides_, maxPosition_[i]);
        if (maxPosition_[i] > 0) {
            movable_ |= uint32_t{1} << i;
        }
        for (int from = 0; from <= maxPosition_[i]; ++from) {
            for (int to = from; to <= maxPosition_[i]; ++to) {
                uint32_t crossing = 0;
                for (int j = 0; j < carCount_; ++j) {
                    if ((lineCells_[j] & swept_[i][from][to]) != 0) {
                        crossing |= uint32_t{1} << j;
                    }
                }
                crossing_[i][from][to] = crossing_[i][to][from] = crossing;
            }
        }
    }
    for (int p = 0; p <= maxPosition_[0]; ++p) {
        // An occupied board always has the player's own cells set, so an all-ones path can never
        // test as empty.
        if (p == maxPosition_[0] || (p == maxPosition_[0] - 1 && rule == ExitRule::SlideOnly)) {
            exitPath_[p] = ~uint64_t{0};
            continue;
        }
        uint64_t path = 0;
        // For p = 1 on a width of 6 these are columns 3, 4 and 5. On the edge column under the
        // drag rule the loop adds nothing, so the way out counts as open.
        for (int column = p + 2; column < width_; ++column) {
            path |= uint64_t{1} << (player.row * width_ + column);
        }
        exitPath_[p] = path;
    }
    return true;
}

// `blocker` must be a single bit. Cars do not overlap, so the first vertical car found on that
// cell is the only one and its answer is final.
bool CompactBoard::CanLeavePlayerRow(uint64_t key, uint64_t cells, uint64_t cellsT,
                                     uint64_t blocker) const {
    for (uint32_t candidates = verticalAtCell_[static_cast<std::size_t>(std::countr_zero(blocker))];
         candidates != 0; candidates &= candidates - 1) {
        const int j = std::countr_zero(candidates);
        const int q = Position(key, j);
        if ((cells_[j][q] & blocker) == 0) {
            continue;
        }
        const int reach = Reach(j, q, cells, cellsT);
        const int low = reach & 0xFF;
        const int high = reach >> 8;
        // Sets bits low to high inclusive: low 1 and high 3 give 1111 without its lowest bit,
        // 1110. The car's present place covers the row, so a match with the clear set is a real
        // slide.
        const uint32_t within = ((uint32_t{2} << high) - 1) & ~((uint32_t{1} << low) - 1);
        return (within & clearOfPlayerRow_[j]) != 0;
    }
    // A car lying along the row never leaves it.
    return false;
}

int CompactBoard::ShortExitDistance(uint64_t key, uint64_t cells, uint64_t cellsT) const {
    const int p = Position(key, 0);
    if (OnEdgeColumn(p)) {
        if (rule_ == ExitRule::Drag) {
            return 1;
        }
        // Any slide back leaves the cells it passed and the ones it left empty.
        return p > 0 && (cells_[0][p - 1] & cells & ~cells_[0][p]) == 0 ? 2 : 0;
    }
    const uint64_t blockers = cells & exitPath_[p];
    if (blockers == 0) {
        return 1;
    }
    // A car standing across the row covers one of its cells, and slides of the player's car
    // never clear one; so each blocked cell costs at least one slide of its own.
    const uint64_t first = blockers & (~blockers + 1);
    const uint64_t rest = blockers & ~first;
    if (rest == 0) {
        return CanLeavePlayerRow(key, cells, cellsT, first) ? 2 : 0;
    }
    // Two cars across the row in different columns do not meet: when each can leave the row
    // in one slide, both can, one after the other.
    (void)rest;
    return 0;
}

// Keeps low <= at <= high for each car, starting from the full line. Ranges only shrink, so the
// loop ends.
bool CompactBoard::IsProvenStuck(uint64_t key) const {
    std::array<int, kMaxCars> low{};
    std::array<int, kMaxCars> high{};
    std::array<int, kMaxCars> at{};
    // Cars of one line in the order they stand, each with the car after it on its line.
    std::array<int, kMaxCars> nextOnLine{};
    for (int i = 0; i < carCount_; ++i) {
        low[i] = 0;
        high[i] = maxPosition_[i];
        at[i] = Position(key, i);
        nextOnLine[i] = -1;
    }
    for (int i = 0; i < carCount_; ++i) {
        for (int j = 0; j < carCount_; ++j) {
            if (j == i || horizontal_[j] != horizontal_[i] ||
                lanes_[j].lineShift != lanes_[i].lineShift || at[j] < at[i]) {
                continue;
            }
            if (nextOnLine[i] < 0 || at[j] < at[nextOnLine[i]]) {
                nextOnLine[i] = j;
            }
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < carCount_; ++i) {
            const int j = nextOnLine[i];
            if (j < 0) {
                continue;
            }
            const int length = std::popcount(cells_[i][at[i]]);
            // A car standing right of the player on its row settles the matter: on a width of 6
            // with length 2 its high is 4, so the player's high drops to 2, short of the exit at
            // 5.
            if (low[j] < low[i] + length) {
                low[j] = low[i] + length;
                changed = true;
            }
            if (high[i] > high[j] - length) {
                high[i] = high[j] - length;
                changed = true;
            }
        }
        // Cells a car covers wherever it stands in its range.
        std::array<uint64_t, kMaxCars> always{};
        uint64_t anyAlways = 0;
        for (int i = 0; i < carCount_; ++i) {
            // Intersects the car's cells over its whole range. A length of 3 with range 0 to 2
            // always covers the cell at offset 2; with range 0 to 3 nothing is common.
            uint64_t cells = ~uint64_t{0};
            for (int p = low[i]; p <= high[i]; ++p) {
                cells &= cells_[i][p];
            }
            always[i] = cells;
            anyAlways |= cells;
        }
        for (int i = 0; i < carCount_; ++i) {
            // A car's own permanent cells must not stop it. Walking outwards from its present
            // place also drops any stretch that lies beyond a blocked cell.
            const uint64_t blocked = anyAlways & ~always[i];
            int from = at[i];
            while (from > low[i] && (cells_[i][from - 1] & blocked) == 0) {
                --from;
            }
            int to = at[i];
            while (to < high[i] && (cells_[i][to + 1] & blocked) == 0) {
                ++to;
            }
            if (from != low[i] || to != high[i]) {
                low[i] = from;
                high[i] = to;
                changed = true;
            }
        }
    }
    return high[0] < maxPosition_[0];
}

// A filled table is never resized, so the pointers kept in lanes_ stay valid when later boards add
// other tables.
const uint16_t* CompactBoard::ReachTableFor(int length, int axis) {
    std::vector<uint16_t>& table = reach_[static_cast<std::size_t>((length - 1) * 8 + axis - 1)];
    if (!table.empty()) {
        return table.data();
    }
    // Cars slide within 0 .. axis - length; a run stops at the first blocked cell. The line
    // holds the car's own cells too; they never block it.
    table.assign(static_cast<std::size_t>(kMaxPositions) * 256, 0);
    // The exit position is left out here, even for the player's car.
    const int highest = axis - length;
    for (int p = 0; p <= std::max(highest, 0); ++p) {
        const int own = ((1 << length) - 1) << p;
        for (int cellsOnLine = 0; cellsOnLine < (1 << axis); ++cellsOnLine) {
            const int line = cellsOnLine & ~own;
            int low = p;
            while (low > 0 && (line & (1 << (low - 1))) == 0) {
                --low;
            }
            int high = p;
            while (high < highest && (line & (1 << (high + length))) == 0) {
                ++high;
            }
            // For length 2 on a line of 6 at p = 2, with cells 0 and 5 taken, the car reaches 1 to
            // 3, stored as 1 | 3 << 8 = 769.
            table[static_cast<std::size_t>(p) * 256 + static_cast<std::size_t>(cellsOnLine)] =
                static_cast<uint16_t>(low | (high << 8));
        }
    }
    return table.data();
}

// Must be built from the same key as the plain mask handed to Reach, which reads vertical lines
// from this one.
uint64_t CompactBoard::TransposedOccupancy(uint64_t key) const {
    uint64_t occupancy = 0;
    for (int i = 0; i < carCount_; ++i) {
        occupancy |= cellsT_[i][Position(key, i)];
    }
    return occupancy;
}

uint64_t CompactBoard::Occupancy(uint64_t key) const {
    uint64_t occupancy = 0;
    for (int i = 0; i < carCount_; ++i) {
        occupancy |= cells_[i][Position(key, i)];
    }
    return occupancy;
}

// Only sliding coordinates come from the key; everything else comes from the prepared cars, so the
// key must belong to this board. A player's car at the exit decodes to column width - 1, with its
// second cell off the board.
Map CompactBoard::Decode(uint64_t key, int32_t highlightIndex) const {
    std::vector<Car> cars = *templateCars_;
    for (int i = 0; i < carCount_; ++i) {
        Car& car = cars[static_cast<std::size_t>(i)];
        (car.IsHorizontal() ? car.column : car.row) = Position(key, i);
    }
    return Map(width_, height_, highlightIndex, MakeCars(std::move(cars)));
}

// Returns the lowest differing index, which identifies the mover only when the keys are one slide
// apart.
int CompactBoard::MovedCar(uint64_t before, uint64_t after) const {
    for (int i = 0; i < carCount_; ++i) {
        if (Position(before, i) != Position(after, i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace Gameplays::Lotrix
