#pragma once

#include <cstdint>

#include "persistence/GameCore/Gameplay/GameplayLevelResult.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Gameplay {

// The player's record of one level. The play and restart counters and the play times are kept
// in the save for later use; nothing changes them after creation.
class GameplayLevelData {
  public:
    std::int32_t _level = 0;  // 1-based level number
    std::int32_t _playTime_Count = 0;
    std::int32_t _restartTime_Count = 0;
    std::int32_t _skipTime_Count = 0;
    std::int64_t _minPlayTime_Ticks = 0;
    std::int64_t _maxPlayTime_Ticks = 0;
    GameplayLevelResult _result = GameplayLevelResult::Lock;
    std::int32_t _star = 0;  // best star count, 0 to 3
    float _percent = 0.0f;   // best completion, 0 to 100

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    GameplayLevelResult Result() const { return _result; }
    void SetResult(GameplayLevelResult value) { _result = value; }
    std::int32_t Star() const { return _star; }
    void SetStar(std::int32_t value) { _star = value; }
    float Percent() const { return _percent; }
    void SetPercent(float value) { _percent = value; }

    // A saved result, star count or completion outside its range comes back to the nearest end
    // of it, with a warning naming the field and the level.
    void OnAfterDeserialize();

    LOTRIX_RECORD_FIELDS(_level, _playTime_Count, _restartTime_Count, _skipTime_Count,
                         _minPlayTime_Ticks, _maxPlayTime_Ticks, _result, _star, _percent)
};

}  // namespace MyManager::GameCore::Gameplay
