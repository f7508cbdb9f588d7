#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// Changes a climb tries on a square board. Every change keeps the cars on the board and apart,
// never puts a horizontal car in the player's row (it could never let the player's car pass) and
// keeps the player's car a car of two cells.
enum class BoardChange {
    AddCar,        // a random car where it fits
    RemoveCar,     // any car but the player's
    ReplaceCar,    // one car taken away and a random one put where it fits
    ShiftCar,      // one car one lane across its axis, or one cell along it
    ResizeCar,     // a car of two cells becomes a truck of three, or the other way
    MovePlayerRow  // the player's car (and with it the exit) to another row
};

// `car` stands on a square board of `size` and meets none of `cars` but the one at `skip`
// (cars.size() for none).
bool CarFits(const std::vector<Car>& cars, const Car& car, std::size_t skip, int32_t size);

// A car may stand there: not a horizontal car across the player's row (it could never let the
// player's car pass).
bool AllowedFor(const Car& car, int32_t playerRow);

// A truck one time in three, either axis, anywhere on a square board of `size`.
Car RandomCar(std::mt19937_64& random, int32_t size);

// A random car that fits among `cars` on a board of `size`; false when none was found.
bool AddRandomCar(std::vector<Car>& cars, std::mt19937_64& random, int32_t size);

// Applies one change; false when it could not be made on this board.
bool ChangeBoard(std::vector<Car>& cars, BoardChange change, std::mt19937_64& random, int32_t size,
                 int maxCars);

// One to three random changes of a board, normalised; the board itself when none could be made.
Map MutateBoard(const Map& board, std::mt19937_64& random, int maxCars);

}  // namespace Gameplays::Lotrix
