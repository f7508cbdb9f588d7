#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/parking/Car.h"

namespace Gameplays::Lotrix {

// The cars of a board that share a cell, found in O(n log n) for n cars rather than by trying
// every pair: a hostile level of 10,000 overlapping cars is checked at once and reported in a
// few lines. Cars of length below 1 cover no cell and overlap nothing.
struct CarOverlaps {
    // Overlapping pairs (i < j), at most the limit asked for, ordered by i then j. When `total`
    // is no larger than the limit they are all the pairs there are.
    std::vector<std::pair<std::size_t, std::size_t>> named;
    // Every overlapping pair of the board.
    uint64_t total = 0;
};

CarOverlaps FindCarOverlaps(const std::vector<Car>& cars, std::size_t limit);

}  // namespace Gameplays::Lotrix
