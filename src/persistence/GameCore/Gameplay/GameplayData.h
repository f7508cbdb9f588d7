#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "persistence/GameCore/Gameplay/DailyPuzzleData.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Gameplay {

// The gameplay sub-record of the core save: one mode record per game mode (entry i belongs to
// the controller at position i, which is the mode's GameplayType value) and the play totals.
class GameplayData {
  public:
    using ModeDatas = std::vector<std::shared_ptr<GameplayModeData>>;

    std::int32_t _version = 0;
    std::int32_t _totalPlayTime_Count = 0;     // parking level loads
    std::int32_t _totalRestartTime_Count = 0;  // of those, loads after every level was done
    std::int64_t _totalPlayTime_Ticks = 0;
    std::optional<ModeDatas> _gameplayModeDatas;
    bool _isTutExtraSpear = true;
    bool _isTutSkinShop = true;
    // Daily parking puzzles won, one entry per day (after the original fields, so that older
    // saves read as before).
    std::optional<std::vector<std::shared_ptr<DailyPuzzleData>>> _dailyPuzzles;

    // The gameplay manager's live record (null before it has started).
    static std::shared_ptr<GameplayData> Instance();

    std::int32_t Version() const { return _version; }
    void SetVersion(std::int32_t value) { _version = value; }
    std::int32_t TotalPlayTime_Count() const { return _totalPlayTime_Count; }
    void SetTotalPlayTime_Count(std::int32_t value) { _totalPlayTime_Count = value; }
    std::int32_t TotalRestartTime_Count() const { return _totalRestartTime_Count; }
    void SetTotalRestartTime_Count(std::int32_t value) { _totalRestartTime_Count = value; }
    std::optional<ModeDatas>& GameplayModeDatas() { return _gameplayModeDatas; }

    LOTRIX_RECORD_FIELDS(_version, _totalPlayTime_Count, _totalRestartTime_Count,
                         _totalPlayTime_Ticks, _gameplayModeDatas, _isTutExtraSpear, _isTutSkinShop,
                         _dailyPuzzles)
};

}  // namespace MyManager::GameCore::Gameplay
