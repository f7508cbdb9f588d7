#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/parking/Map.h"
#include "rules/parking/MapSolution.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix {

// What makes a start board hard for people.
struct DifficultyFactors {
    int32_t moves = 0;         // the fewest moves a player needs, the drag out included
    int32_t carsToMove = 0;    // different cars a shortest solution moves, the player's included
    int32_t deadEnds = 0;      // slides of the start board that bring the player no closer
    int32_t startSlides = 0;   // every slide of the start board
    double greedyShare = 0.0;  // how far a greedy player gets: share of the way out, 0 to 1
    int64_t reachable = 0;     // boards reachable from the start
};

// Measures a start board with its shortest solution. The greedy player always takes the slide
// that leaves the fewest cars across its path (the first such slide in the generator's order),
// never comes back to a board it saw, and gives up after three times the optimum. False when
// the board's set of boards is larger than `limit` or the board cannot get out.
bool MeasureDifficulty(const Map& start, const MapSolution& solution, ReachableBoards& explorer,
                       std::size_t limit, DifficultyFactors& out);

// The score from 1 (a few slides anyone sees) to 10 (the longest boards, with many cars to
// move, most first slides leading nowhere and no help from a greedy eye): 60 % optimal moves,
// 15 % cars that must move, 10 % dead ends among the first slides, 15 % the part of the way a
// greedy player does not get.
int32_t DifficultyScore(const DifficultyFactors& factors);

}  // namespace Gameplays::Lotrix
