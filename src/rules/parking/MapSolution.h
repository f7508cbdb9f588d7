#pragma once

#include <cstdint>
#include <vector>

#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// A shortest way out: Moves[0] is the start board, Moves[k] the board after k slides, and the
// last board has the player's car at the exit. Moves holds MoveCount + 1 boards.
struct MapSolution {
    int32_t MoveCount = 0;
    std::vector<Map> Moves;
};

}  // namespace Gameplays::Lotrix
