#pragma once

#include <cstdint>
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
// checked. It also proves every stored best under the game's own rules: the fewest moves a
// player needs when a drag may take the player's car out even from the edge column equals
// bestMove, and no level but the two tutorials starts with the player's car free to drive out.
// The stored difficulty must be the one the board measures; the last of twenty packs needs 55
// moves or more, and each pack is harder on average than the one before. Returns the faults,
// one line each (empty when all is well); `report` receives the difficulty's rank correlations
// and its spread per pack. The levels are proven on `threads` threads at once. Only the levels
// with 0-based indices from `proveFrom` to `proveTo` are re-solved and proven (the others are
// taken at their stored best for the rules of the whole set), so that several runs can share
// the work; by default every level is.
std::vector<std::string> CheckLevels(const std::filesystem::path& folder,
                                     std::vector<std::string>* report = nullptr, int threads = 4,
                                     int32_t proveFrom = 0, int32_t proveTo = INT32_MAX);

}  // namespace Gameplays::Lotrix::Levels
