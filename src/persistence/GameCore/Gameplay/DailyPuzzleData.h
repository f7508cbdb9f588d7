#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Gameplay {

// The result of one day's daily parking puzzle, kept in the gameplay record.
class DailyPuzzleData {
  public:
    std::string _day;                 // the puzzle's date, YYYY-MM-DD
    std::int32_t _bestMove = 0;       // the puzzle's optimum
    std::int32_t _movementCount = 0;  // moves of the player's best win
    std::int32_t _star = 0;           // stars of that win

    LOTRIX_RECORD_FIELDS(_day, _bestMove, _movementCount, _star)
};

}  // namespace MyManager::GameCore::Gameplay
