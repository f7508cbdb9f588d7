#pragma once

#include <string>

#include "rules/parking/Map.h"

namespace Gameplays::Lotrix {

// The car family of a board: its size, the player's row, and the sorted fixed coordinates,
// lengths and orientations of the other cars. Only boards of one family can reach each other.
std::string FamilyOf(const Map& map);
// The board with its cars after the player's car sorted by orientation, fixed coordinate and
// sliding coordinate; boards that reach each other keep the same order.
Map Normalised(const Map& map);

}  // namespace Gameplays::Lotrix
