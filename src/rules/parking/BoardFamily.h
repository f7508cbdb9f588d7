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
// The board turned upside down (row r becomes row height − 1 − r), normalised. The exit follows
// the player's car to its new row, so the mirror needs exactly as many moves, and it never
// reaches the board it came from: it is another level with the same solution turned over.
Map Mirrored(const Map& map);

}  // namespace Gameplays::Lotrix
