#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelFile.h"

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

// The car family of a board: size, and the sorted fixed coordinates, lengths and orientations
// of its cars. Only boards of one family can reach each other.
std::string FamilyOf(const Map& map);
// The board with its cars after the player's car sorted by orientation, fixed coordinate and
// sliding coordinate; boards that reach each other keep the same order.
Map Normalised(const Map& map);

}  // namespace Gameplays::Lotrix::Levels
