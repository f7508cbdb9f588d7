/*
 * Makes random changes to a list of cars while keeping it a legal board: cars stay inside, none
 * overlap, and no other horizontal car shares the player's row. Each change builds its result on
 * the side, tests it and writes it back only on success, so a refused change leaves the list
 * alone. Car 0 must be the player's, since the row rule is read from it. The outermost function
 * strings one to three such changes together on a copy.
 */
#include "rules/parking/BoardMutations.h"

#include <vector>

#include "rules/parking/BoardFamily.h"

namespace Gameplays::Lotrix {

// `skip` is the index of the car being replaced, whose old place must not count as a collision;
// passing cars.size() skips none.
bool CarFits(const std::vector<Car>& cars, const Car& car, std::size_t skip, int32_t size) {
    if (!car.IsInMap(size, size)) {
        return false;
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i != skip && cars[i].IsIntersect(car)) {
            return false;
        }
    }
    return true;
}

// A horizontal car keeps its row as it slides, so one in the player's row could never leave it.
bool AllowedFor(const Car& car, int32_t playerRow) {
    return !(car.IsHorizontal() && car.row == playerRow);
}

// One car in three has length 3. The start along its line is drawn so that the far end stays
// inside: with size 6 and length 3 it is 0 to 3, covering at most cells 3 to 5. `size` must be at
// least 3, or the range for a long car would be empty.
Car RandomCar(std::mt19937_64& random, int32_t size) {
    const int32_t length = random() % 3 == 0 ? 3 : 2;
    const bool horizontal = random() % 2 == 0;
    const auto along = static_cast<int32_t>(random() % static_cast<uint64_t>(size - length + 1));
    const auto across = static_cast<int32_t>(random() % static_cast<uint64_t>(size));
    return horizontal ? Car(along, across, length, Orientation::Horizontal)
                      : Car(across, along, length, Orientation::Vertical);
}

namespace {

// Needs two cars or more, as the modulus would be zero with the player's alone; callers check that
// first.
std::size_t OtherCar(const std::vector<Car>& cars, std::mt19937_64& random) {
    return 1 + random() % (cars.size() - 1);
}

bool ShiftCar(std::vector<Car>& cars, std::mt19937_64& random, int32_t size) {
    const std::size_t i = OtherCar(cars, random);
    Car car = cars[i];
    const int32_t step = random() % 2 == 0 ? 1 : -1;
    const bool across = random() % 2 == 0;
    // True for a step off the car's own line: a horizontal car then changes row, a vertical one
    // column. Otherwise it moves one cell along its line.
    if (car.IsHorizontal() == across) {
        car.row += step;
    } else {
        car.column += step;
    }
    if (!AllowedFor(car, cars[0].row) || !CarFits(cars, car, i, size)) {
        return false;
    }
    cars[i] = car;
    return true;
}

bool ResizeCar(std::vector<Car>& cars, std::mt19937_64& random, int32_t size) {
    const std::size_t i = OtherCar(cars, random);
    Car car = cars[i];
    // Shrinking keeps the first cell and gives up the last. Growing from cells 2-3 gives 2-4, or
    // 1-3 when the start moves back.
    car.length = car.length == 2 ? 3 : 2;
    // A truck may grow at either end.
    if (car.length == 3 && random() % 2 == 0) {
        (car.IsHorizontal() ? car.column : car.row) -= 1;
    }
    // The row rule needs no check here, since a horizontal car keeps its row.
    if (!CarFits(cars, car, i, size)) {
        return false;
    }
    cars[i] = car;
    return true;
}

// The player's car goes to another row; the cars in its way there go, and so does every
// horizontal car left in that row.
bool MovePlayerRow(std::vector<Car>& cars, std::mt19937_64& random, int32_t size) {
    const auto row = static_cast<int32_t>(random() % static_cast<uint64_t>(size));
    if (row == cars[0].row) {
        return false;
    }
    Car player = cars[0];
    player.row = row;
    std::vector<Car> kept{player};
    for (std::size_t i = 1; i < cars.size(); ++i) {
        if (AllowedFor(cars[i], row) && !cars[i].IsIntersect(player)) {
            kept.push_back(cars[i]);
        }
    }
    // Fewer than two other cars left would make too bare a board; `cars` has not been touched yet.
    if (kept.size() < 3) {
        return false;
    }
    cars = std::move(kept);
    return true;
}

}  // namespace

bool AddRandomCar(std::vector<Car>& cars, std::mt19937_64& random, int32_t size) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Car car = RandomCar(random, size);
        if (AllowedFor(car, cars[0].row) && CarFits(cars, car, cars.size(), size)) {
            cars.push_back(car);
            return true;
        }
    }
    return false;
}

bool ChangeBoard(std::vector<Car>& cars, BoardChange change, std::mt19937_64& random, int32_t size,
                 int maxCars) {
    if (cars.empty()) {
        return false;
    }
    switch (change) {
        case BoardChange::AddCar:
            return static_cast<int>(cars.size()) < maxCars && AddRandomCar(cars, random, size);
        case BoardChange::RemoveCar:
            // At least three cars remain after a removal, the player's included.
            if (cars.size() <= 3) {
                return false;
            }
            cars.erase(cars.begin() + static_cast<long>(OtherCar(cars, random)));
            return true;
        case BoardChange::ReplaceCar: {
            if (cars.size() < 2) {
                return false;
            }
            const std::size_t i = OtherCar(cars, random);
            for (int attempt = 0; attempt < 40; ++attempt) {
                const Car car = RandomCar(random, size);
                if (AllowedFor(car, cars[0].row) && CarFits(cars, car, i, size)) {
                    cars[i] = car;
                    return true;
                }
            }
            return false;
        }
        case BoardChange::ShiftCar:
            return cars.size() >= 2 && ShiftCar(cars, random, size);
        case BoardChange::ResizeCar:
            return cars.size() >= 2 && ResizeCar(cars, random, size);
        case BoardChange::MovePlayerRow:
            return MovePlayerRow(cars, random, size);
    }
    return false;
}

Map MutateBoard(const Map& board, std::mt19937_64& random, int maxCars) {
    // Mostly the small changes; the row of the player's car now and then.
    static constexpr BoardChange kChanges[] = {
        BoardChange::AddCar,    BoardChange::AddCar,     BoardChange::RemoveCar,
        BoardChange::RemoveCar, BoardChange::ReplaceCar, BoardChange::ReplaceCar,
        BoardChange::ShiftCar,  BoardChange::ShiftCar,   BoardChange::ShiftCar,
        BoardChange::ResizeCar, BoardChange::ResizeCar,  BoardChange::MovePlayerRow};
    std::vector<Car> cars = *board.cars;
    // Usually one change; a second comes with chance 1/4 and another with 1/8, so three at most.
    const int count = 1 + static_cast<int>(random() % 4 == 0) + static_cast<int>(random() % 8 == 0);
    bool changed = false;
    for (int k = 0; k < count; ++k) {
        const BoardChange change = kChanges[random() % std::size(kChanges)];
        // The call stands left of || so that it still runs after an earlier change has succeeded.
        changed = ChangeBoard(cars, change, random, board.width, maxCars) || changed;
    }
    if (!changed) {
        return board;
    }
    return Normalised(Map(board.width, board.height, MakeCars(std::move(cars))));
}

}  // namespace Gameplays::Lotrix
