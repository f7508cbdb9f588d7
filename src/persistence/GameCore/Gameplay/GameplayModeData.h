#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Gameplay {

// The player's progress in one mode: the level played next, the furthest level reached, and one
// record per level (entry i is level index i). The four totals are kept for later use.
class GameplayModeData {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;
    using LevelDatas = std::vector<std::shared_ptr<GameplayLevelData>>;

    std::int32_t _totalPlayTime_Count = 0;
    std::int32_t _totalRestartTime_Count = 0;
    std::int32_t _totalSkipTime_Count = 0;
    std::int64_t _totalPlayTime_Ticks = 0;
    SafeInt _levelIndex = 0;            // 0-based index of the level the player plays next
    SafeInt _highestLevelIndex = 0;     // never below _levelIndex after an update
    bool _isCompletedAllLevel = false;  // from now on levels are picked at random
    bool _isNewLevel = true;
    // Absent in a save that never had one; the controller gives it an empty list.
    std::optional<LevelDatas> _gameplayLevelDatas;

    SafeInt LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(SafeInt value) { _levelIndex = value; }
    SafeInt HighestLevelIndex() const { return _highestLevelIndex; }
    void SetHighestLevelIndex(SafeInt value) { _highestLevelIndex = value; }
    bool IsCompletedAllLevel() const { return _isCompletedAllLevel; }
    void SetIsCompletedAllLevel(bool value) { _isCompletedAllLevel = value; }
    bool IsNewLevel() const { return _isNewLevel; }
    void SetIsNewLevel(bool value) { _isNewLevel = value; }
    std::optional<LevelDatas>& GameplayLevelDatas() { return _gameplayLevelDatas; }

    // The record of a level index, or null outside the list.
    std::shared_ptr<GameplayLevelData> GetLevelData(int levelIndex) const;

    LOTRIX_RECORD_FIELDS(_totalPlayTime_Count, _totalRestartTime_Count, _totalSkipTime_Count,
                         _totalPlayTime_Ticks, _levelIndex, _highestLevelIndex,
                         _isCompletedAllLevel, _isNewLevel, _gameplayLevelDatas)
};

}  // namespace MyManager::GameCore::Gameplay
