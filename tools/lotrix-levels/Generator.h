#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LevelFile.h"
#include "rules/parking/BoardFamily.h"

namespace Gameplays::Lotrix::Levels {

struct GeneratorOptions {
    uint64_t seed = 1;
    int packs = 20;
    int climbs = 32;        // hill climbs (each from its own random board)
    int steps = 2500;       // changes tried per climb
    int deepClimbs = 16;    // climbs more from the deepest boards found
    int deepSteps = 800;    // changes tried per deeper climb
    int rounds = 0;         // rounds of the pool climb for the longest boards (none: no pool climb)
    int32_t poolBoard = 6;  // the pool climb's boards are poolBoard x poolBoard cells
    int threads = 4;
    std::size_t limit = 300000;  // largest set of reachable boards explored per candidate
    // Levels kept where they stand when they are sound (the player's saved progress is by
    // level index); the others are made anew in their place.
    std::vector<LevelFile::Level> keep;
};

// A kept level is sound when its stored best is the fewest moves a player needs under the
// game's drag rule, its stored solution is that long, and the exit is not open at the start
// (the two hand-made tutorial levels aside). Nothing when it is; otherwise why not.
std::optional<std::string> UnsoundReason(const LevelFile::Level& level);

// Makes the graded level list: keeps the sound levels of `keep`, climbs from many random boards
// with small changes (add, remove or move a car), keeps the farthest board of every set of
// mutually reachable boards found, and fills every other place with one of them so that the
// optimum rises through each pack and from pack to pack (the last pack needs 55 moves or
// more). The same seed, options and kept levels give the same levels. Progress goes to stderr.
std::vector<LevelFile::Level> GenerateLevels(const GeneratorOptions& options);

// Fills in everything of a level that follows from its board: the stored solution, bestMove,
// move limits, difficulty and grade, and the default layout. False when it has no way out.
bool CompleteLevel(LevelFile::Level& level);

}  // namespace Gameplays::Lotrix::Levels
