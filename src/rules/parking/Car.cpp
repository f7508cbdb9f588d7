#include "rules/parking/Car.h"

namespace Gameplays::Lotrix {

bool Car::IsInMap(int32_t width, int32_t height) const {
    const auto inside = [&](int32_t c, int32_t r) {
        return IsInRange(c, 0, width - 1) && IsInRange(r, 0, height - 1);
    };
    if (!inside(column, row)) {
        return false;
    }
    return IsHorizontal() ? inside(column + length - 1, row) : inside(column, row + length - 1);
}

bool Car::IsIntersect(const Car& other) const {
    const int32_t lastColumn = column + length - 1;
    const int32_t lastRow = row + length - 1;
    const int32_t otherLastColumn = other.column + other.length - 1;
    const int32_t otherLastRow = other.row + other.length - 1;
    if (IsHorizontal() && other.IsHorizontal()) {
        return row == other.row && column <= otherLastColumn && other.column <= lastColumn;
    }
    if (!IsHorizontal() && !other.IsHorizontal()) {
        return column == other.column && row <= otherLastRow && other.row <= lastRow;
    }
    const Car& horizontal = IsHorizontal() ? *this : other;
    const Car& vertical = IsHorizontal() ? other : *this;
    return IsInRange(horizontal.row, vertical.row, vertical.row + vertical.length - 1) &&
           IsInRange(vertical.column, horizontal.column, horizontal.column + horizontal.length - 1);
}

}  // namespace Gameplays::Lotrix
