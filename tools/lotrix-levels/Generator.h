#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelFile.h"
#include "rules/parking/BoardFamily.h"

namespace Gameplays::Lotrix::Levels {

struct GeneratorOptions {
    uint64_t seed = 1;
    int packs = 10;
    int climbs = 1200;  // hill climbs (each from its own random board)
    int steps = 250;    // mutations tried per climb
    int threads = 4;
    std::size_t limit = 200000;  // largest set of reachable boards explored per candidate
};

// Makes the graded level list: explores many random boards and improves them by small changes
// (add, remove or move a car), keeps the farthest board of every set of mutually reachable
// boards found, and picks one per level so that difficulty rises through each pack and from
// pack to pack. The same seed and options give the same levels. Progress goes to stderr.
std::vector<LevelFile::Level> GenerateLevels(const GeneratorOptions& options);

}  // namespace Gameplays::Lotrix::Levels
