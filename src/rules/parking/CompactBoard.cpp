#include "rules/parking/CompactBoard.h"

#include <algorithm>
#include <bit>

namespace Gameplays::Lotrix {

bool CompactBoard::Prepare(const Map& map) {
    if (!map.cars || map.cars->empty() || map.cars->size() > kMaxCars) {
        return false;
    }
    if (map.width < 2 || map.height < 1 || map.width > 8 || map.height > 8 ||
        map.width * map.height > 64) {
        return false;
    }
    const std::vector<Car>& cars = *map.cars;
    const Car& player = cars[0];
    if (!player.IsHorizontal() || player.length != 2 || player.column >= map.width - 1) {
        return false;
    }
    if (!map.TestMap()) {
        return false;
    }
    carCount_ = static_cast<int>(cars.size());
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
        const int axis = horizontal_[i] ? width_ : height_;
        maxPosition_[i] = axis - car.length + (i == 0 ? 1 : 0);
        const int bits = std::bit_width(static_cast<unsigned>(maxPosition_[i]));
        shift_[i] = usedBits;
        fieldMask_[i] = (uint64_t{1} << bits) - 1;
        usedBits += bits;
        if (usedBits > 63) {
            return false;
        }
        for (int p = 0; p <= maxPosition_[i]; ++p) {
            uint64_t cells = 0;
            for (int k = 0; k < car.length; ++k) {
                const int column = horizontal_[i] ? p + k : car.column;
                const int row = horizontal_[i] ? car.row : p + k;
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
            for (int to = from; to <= maxPosition_[i]; ++to) {
                cells |= cells_[i][to];
                swept_[i][from][to] = cells;
            }
        }
        lineCells_[i] = swept_[i][0][maxPosition_[i]];
        lineShift_[i] = horizontal_[i] ? car.row * width_ : car.column * height_;
        lineMask_[i] = (uint64_t{1} << axis) - 1;
        reachOf_[i] = ReachTableFor(car.length, axis);
        startKey_ |= static_cast<uint64_t>(car.SlidingCoordinate()) << shift_[i];
    }
    for (int p = 0; p <= maxPosition_[0]; ++p) {
        if (p >= maxPosition_[0] - 1) {
            exitPath_[p] = ~uint64_t{0};
            continue;
        }
        uint64_t path = 0;
        for (int column = p + 2; column < width_; ++column) {
            path |= uint64_t{1} << (player.row * width_ + column);
        }
        exitPath_[p] = path;
    }
    return true;
}

const uint16_t* CompactBoard::ReachTableFor(int length, int axis) {
    std::vector<uint16_t>& table = reach_[static_cast<std::size_t>((length - 1) * 8 + axis - 1)];
    if (!table.empty()) {
        return table.data();
    }
    // Cars slide within 0 .. axis - length; a run stops at the first blocked cell.
    table.assign(static_cast<std::size_t>(kMaxPositions) * 256, 0);
    const int highest = axis - length;
    for (int p = 0; p <= std::max(highest, 0); ++p) {
        for (int line = 0; line < (1 << axis); ++line) {
            int low = p;
            while (low > 0 && (line & (1 << (low - 1))) == 0) {
                --low;
            }
            int high = p;
            while (high < highest && (line & (1 << (high + length))) == 0) {
                ++high;
            }
            table[static_cast<std::size_t>(p) * 256 + static_cast<std::size_t>(line)] =
                static_cast<uint16_t>(low | (high << 8));
        }
    }
    return table.data();
}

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

Map CompactBoard::Decode(uint64_t key, int32_t highlightIndex) const {
    std::vector<Car> cars = *templateCars_;
    for (int i = 0; i < carCount_; ++i) {
        Car& car = cars[static_cast<std::size_t>(i)];
        (car.IsHorizontal() ? car.column : car.row) = Position(key, i);
    }
    return Map(width_, height_, highlightIndex, MakeCars(std::move(cars)));
}

int CompactBoard::MovedCar(uint64_t before, uint64_t after) const {
    for (int i = 0; i < carCount_; ++i) {
        if (Position(before, i) != Position(after, i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace Gameplays::Lotrix
