/*
 * Decides whether a car lies wholly on a board and whether two cars share a cell, working from end
 * cells rather than cell by cell. Both tests widen coordinates to 64 bits before adding a length,
 * so no sum overflows.
 */
#include "rules/parking/Car.h"

#include <utility>

namespace Gameplays::Lotrix {

bool Car::IsInMap(int32_t width, int32_t height) const {
    // In 64 bits: the last cell of a car of length 2147483647 lies past any 32-bit coordinate.
    const auto inside = [&](int64_t c, int64_t r) {
        return c >= 0 && c < width && r >= 0 && r < height;
    };
    if (length < 1 || !inside(column, row)) {
        return false;  // a car of no cells is on no board
    }
    // A car is a straight run, so with its first cell inside, its last one settles the rest:
    // length 3 at column 4 ends at 6 and needs a width of 7.
    const int64_t last = static_cast<int64_t>(SlidingCoordinate()) + length - 1;
    return IsHorizontal() ? inside(last, row) : inside(column, last);
}

bool Car::IsIntersect(const Car& other) const {
    const auto spans = [](int64_t from, int64_t length) {
        return std::pair{from, from + length - 1};
    };
    if (IsHorizontal() && other.IsHorizontal()) {
        const auto [first, last] = spans(column, length);
        const auto [otherFirst, otherLast] = spans(other.column, other.length);
        return row == other.row && first <= otherLast && otherFirst <= last;
    }
    if (!IsHorizontal() && !other.IsHorizontal()) {
        const auto [first, last] = spans(row, length);
        const auto [otherFirst, otherLast] = spans(other.row, other.length);
        return column == other.column && first <= otherLast && otherFirst <= last;
    }
    // With different axes the one cell they can share is where the vertical car's column crosses
    // the horizontal car's row, and both must reach it.
    const Car& horizontal = IsHorizontal() ? *this : other;
    const Car& vertical = IsHorizontal() ? other : *this;
    const auto [columnFirst, columnLast] = spans(horizontal.column, horizontal.length);
    const auto [rowFirst, rowLast] = spans(vertical.row, vertical.length);
    return rowFirst <= horizontal.row && horizontal.row <= rowLast &&
           columnFirst <= vertical.column && vertical.column <= columnLast;
}

}  // namespace Gameplays::Lotrix
