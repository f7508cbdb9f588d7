/*
 * Describes boards independently of where their cars have slid or how they are listed. FamilyOf
 * writes down what sliding cannot change, Normalised fixes the car order, and Mirrored flips the
 * rows and then normalises. Car 0, the player's, stays in front.
 */
#include "rules/parking/BoardFamily.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Gameplays::Lotrix {

namespace {

// The coordinate a car keeps while it slides.
int FixedOf(const Car& car) {
    return car.IsHorizontal() ? car.row : car.column;
}

}  // namespace

std::string FamilyOf(const Map& map) {
    std::vector<std::tuple<int, int, int>> shape;
    for (std::size_t i = 1; i < map.CarCount(); ++i) {
        const Car& car = (*map.cars)[i];
        shape.emplace_back(static_cast<int>(car.orientation), FixedOf(car), car.length);
    }
    std::sort(shape.begin(), shape.end());
    std::string family = std::to_string(map.width) + "x" + std::to_string(map.height) + ":" +
                         std::to_string(map.CarCount() ? (*map.cars)[0].row : -1);
    for (const auto& [orientation, fixed, length] : shape) {
        family +=
            "," + std::to_string(orientation) + std::to_string(fixed) + std::to_string(length);
    }
    return family;
}

Map Normalised(const Map& map) {
    std::vector<Car> cars = *map.cars;
    // Sorting starts at the second car, so the list must hold at least the player's car.
    std::sort(cars.begin() + 1, cars.end(), [](const Car& a, const Car& b) {
        return std::make_tuple(static_cast<int>(a.orientation), FixedOf(a), a.SlidingCoordinate()) <
               std::make_tuple(static_cast<int>(b.orientation), FixedOf(b), b.SlidingCoordinate());
    });
    return Map(map.width, map.height, MakeCars(std::move(cars)));
}

Map Mirrored(const Map& map) {
    std::vector<Car> cars = *map.cars;
    for (Car& car : cars) {
        // A vertical car's row is its top cell: with height 6 and length 3, rows 0 to 2 become 3
        // to 5 (6 - 0 - 3 = 3).
        car.row = map.height - car.row - (car.IsHorizontal() ? 1 : car.length);
    }
    return Normalised(Map(map.width, map.height, MakeCars(std::move(cars))));
}

}  // namespace Gameplays::Lotrix
