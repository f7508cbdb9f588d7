#pragma once

#include <cstdint>
#include <vector>

#include "levels/watersort/WaterLevelFile.h"

namespace WaterSort::Levels {

struct WaterGeneratorOptions {
    uint64_t seed = 13;
    int levels = 300;
    int fewestColours = 3;
    int mostColours = 14;
    int emptyTubes = 2;
    // Deals tried per level; the level keeps the one whose fewest pours rank at its place in the
    // grading.
    int candidates = 5;
    int threads = 4;
    // Positions a minimum search may hold; a larger deal keeps a winning sequence found by the
    // depth-first search instead of its fewest pours.
    uint64_t maxStates = 4'000'000;
};

// Deals the graded water-sort levels: the colour count climbs from the fewest to the most over
// the levels; every deal is a shuffle of four layers per colour into full tubes, plus the empty
// tubes and the hidden extra tube. A deal that starts with a finished tube or cannot be won is
// dealt again, so every level is proven winnable without the extra tube. Within one colour count
// the levels are ordered by their fewest pours. Level 1 is the tutorial: its hand shows the
// first pour of the solution. The same options give the same levels. Progress goes to stderr.
std::vector<WaterLevel> GenerateWaterLevels(const WaterGeneratorOptions& options);

// The colour count of level `index` in a set of `levels` levels.
int ColoursOfLevel(int index, const WaterGeneratorOptions& options);

}  // namespace WaterSort::Levels
