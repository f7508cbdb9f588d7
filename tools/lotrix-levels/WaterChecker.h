#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace WaterSort::Levels {

// Checks every "Level (N).json" of a folder, N = 1, 2, ... until the first missing number: each
// file reads as a level (capacity four, colours in the colour table, no tube over capacity), has
// the right name and index, no finished tube at the start, and is proven again: the stored
// solution wins with the game's pours, and where the fewest pours are stored the minimum search
// finds exactly that many and the solution is that long; otherwise the search must find a win.
// At least `expected` levels must be there. Returns the faults, one line each.
std::vector<std::string> CheckWaterLevels(const std::filesystem::path& folder, int expected,
                                          int threads);

}  // namespace WaterSort::Levels
