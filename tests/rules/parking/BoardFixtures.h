/*
 * Builds parking boards for tests, either from hand-written cars or at random. H and V make one
 * car from its leftmost or topmost cell, and Board numbers the cars by their place in the list,
 * with the player's car first.
 */
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "rules/parking/Map.h"

namespace LotrixTest {

using Gameplays::Lotrix::Car;
using Gameplays::Lotrix::Map;
using Gameplays::Lotrix::Orientation;

inline Car H(int32_t column, int32_t row, int32_t length = 2) {
    return Car(column, row, length, Orientation::Horizontal);
}
inline Car V(int32_t column, int32_t row, int32_t length = 2) {
    return Car(column, row, length, Orientation::Vertical);
}
inline Map Board(int32_t width, int32_t height, std::vector<Car> cars) {
    return Map(width, height, Gameplays::Lotrix::MakeCars(std::move(cars)));
}

// A random valid board: the player's car somewhere in its row short of the exit, then cars of
// length 2 or 3 dropped where they fit.
inline Map RandomBoard(std::mt19937& random, int32_t width, int32_t height, int carsWanted) {
    std::uniform_int_distribution<int32_t> pick(0, 1 << 20);
    std::vector<Car> cars;
    // Columns stop at width - 3, so on a width of 6 the car ends at column 4 at the latest. The
    // width must be at least 3.
    cars.push_back(H(pick(random) % (width - 2), pick(random) % height));
    // Attempts are capped, so a crowded board may end up with fewer cars than wanted.
    for (int attempt = 0; attempt < carsWanted * 8 && static_cast<int>(cars.size()) < carsWanted;
         ++attempt) {
        const int32_t length = pick(random) % 4 == 0 ? 3 : 2;
        const bool horizontal = pick(random) % 2 == 0;
        const int32_t spanX = horizontal ? width - length + 1 : width;
        const int32_t spanY = horizontal ? height : height - length + 1;
        // A car longer than the board leaves no start cell, and the remainder below would divide
        // by zero.
        if (spanX <= 0 || spanY <= 0) {
            continue;
        }
        const Car car = horizontal ? H(pick(random) % spanX, pick(random) % spanY, length)
                                   : V(pick(random) % spanX, pick(random) % spanY, length);
        bool clear = true;
        for (const Car& other : cars) {
            clear = clear && !car.IsIntersect(other);
        }
        if (clear) {
            cars.push_back(car);
        }
    }
    return Board(width, height, std::move(cars));
}

}  // namespace LotrixTest
