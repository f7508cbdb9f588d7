#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// A set of boards by board equality (the visited set of a search).
using MapSet = std::unordered_set<Map, MapHasher, MapEquality>;

// One node of the breadth-first search: a board, how many slides led to it and the node it
// was reached from (none for the start node).
struct MapRecord {
    Lotrix::Map Map;
    int32_t MoveCount = 0;
    std::shared_ptr<MapRecord> PreviousMove;
    // The search hands the start node an empty set and never reads it again.
    std::shared_ptr<MapSet> KnownBoards;
};

}  // namespace Gameplays::Lotrix
