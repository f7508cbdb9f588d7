#pragma once

#include <cstdint>

#include "rules/parking/Car.h"

namespace Gameplays::Lotrix {

// One undo entry of a level: which car moved, its state before the move, and the level's move
// count when the move was made.
struct MovementRecord {
    int32_t carIndex = 0;
    Lotrix::Car car;
    int32_t solutionMapNo = 0;

    MovementRecord() = default;
    MovementRecord(int32_t carIndex, const Lotrix::Car& car, int32_t solutionMapNo)
        : carIndex(carIndex), car(car), solutionMapNo(solutionMapNo) {}

    int32_t CarIndex() const { return carIndex; }
    const Lotrix::Car& Car() const { return car; }
    int32_t SolutionMapNo() const { return solutionMapNo; }
};

}  // namespace Gameplays::Lotrix
