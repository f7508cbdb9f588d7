#pragma once

#include <cstdint>

#include "rules/parking/Orientation.h"

namespace Gameplays::Lotrix {

// One car on the board: its first (left-most or top-most) cell, how many cells it covers and
// the axis it slides along. Column 0 is the left edge, row 0 the top edge.
struct Car {
    int32_t column = 0;
    int32_t row = 0;
    int32_t length = 0;
    Orientation orientation = Orientation::Horizontal;

    Car() = default;
    Car(int32_t column, int32_t row, int32_t length, Orientation orientation)
        : column(column), row(row), length(length), orientation(orientation) {}

    int32_t Column() const { return column; }
    void SetColumn(int32_t value) { column = value; }
    int32_t Row() const { return row; }
    void SetRow(int32_t value) { row = value; }
    int32_t Length() const { return length; }
    void SetLength(int32_t value) { length = value; }
    Orientation GetOrientation() const { return orientation; }
    void SetOrientation(Orientation value) { orientation = value; }

    bool IsHorizontal() const { return orientation == Orientation::Horizontal; }
    // The coordinate the car slides along: column when horizontal, row when vertical.
    int32_t SlidingCoordinate() const { return IsHorizontal() ? column : row; }
    // Column of the last cell for a horizontal car, row of the last cell for a vertical one.
    int32_t LastCell() const { return SlidingCoordinate() + length - 1; }

    // rangeX <= pos <= rangeY.
    static bool IsInRange(int32_t pos, int32_t rangeX, int32_t rangeY) {
        return rangeX <= pos && pos <= rangeY;
    }
    // Every cell of the car lies on a board of that size (a car of length below 1 is on none).
    bool IsInMap(int32_t width, int32_t height) const;
    // The two cars share at least one cell.
    bool IsIntersect(const Car& other) const;
    // All four fields equal.
    bool Equals(const Car& other) const { return *this == other; }

    bool operator==(const Car&) const = default;
};

}  // namespace Gameplays::Lotrix
