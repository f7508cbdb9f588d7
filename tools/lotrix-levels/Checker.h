#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Gameplays::Lotrix::Levels {

// Checks every "Level (N).json" of a folder: each board passes TestMap, re-solves to its
// stored solution exactly, has bestMove = the optimum and bestMove < star1 < star2, tutorial
// pointers where and only where the level is a tutorial, and its number, name and pack in
// order; the levels come in whole packs, no two reach each other, and optimal moves do not
// fall within a pack. Every level is checked as the file it is: a level number with no file,
// or a file that cannot be read, is one fault against that file and the rest are still
// checked. Returns the faults, one line each (empty when all is well).
std::vector<std::string> CheckLevels(const std::filesystem::path& folder);

}  // namespace Gameplays::Lotrix::Levels
