#pragma once

#include <cstdint>
#include <optional>

#include "rules/parking/Car.h"
#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// The slide that takes the live board to the next board of a solution.
struct SolutionStep {
    Car newCar;  // the state the car must reach
    Car oldCar;  // its state on the live board
    // Index of the first live car equal to oldCar; -1 when no live car is.
    int32_t carIndex = -1;
};

// Compares the live board with the solution board `target` (by car value, all four fields):
// the first target car missing from the live board is the new state, the first live car
// missing from the target the old state. Nothing when every target car is on the live board.
std::optional<SolutionStep> DiffSolutionStep(const Map& live, const Map& target);

}  // namespace Gameplays::Lotrix
