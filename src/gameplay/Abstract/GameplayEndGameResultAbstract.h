#pragma once

#include <cstdint>

#include "gameplay/GameplayType.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Gameplay::Abstract {

// How the last level ended, as the end sequence and the result panels read it. Held by the
// controller until the next win or loss; never saved.
class GameplayEndGameResultAbstract {
  public:
    Gameplay::GameplayType _gameplayType = Gameplay::GameplayType::None;
    std::int32_t _level = 0;  // level number (index + 1)
    std::int32_t _levelIndex = 0;
    std::int32_t _playTime_Ticks = 0;
    bool _isWinGame = false;
    bool _isRestartGame = false;  // a replay of a level below the highest one reached
    bool _isRandomGame = false;   // picked at random after every level was done
    std::int32_t _star = 0;
    float _percent = 0.0f;

    Gameplay::GameplayType GameplayType() const { return _gameplayType; }
    std::int32_t Level() const { return _level; }
    std::int32_t LevelIndex() const { return _levelIndex; }
    std::int32_t PlayTime_Ticks() const { return _playTime_Ticks; }
    bool IsWinGame() const { return _isWinGame; }
    bool IsRestartGame() const { return _isRestartGame; }
    bool IsRandomGame() const { return _isRandomGame; }
    std::int32_t Star() const { return _star; }
    float Percent() const { return _percent; }

    LOTRIX_RECORD_FIELDS(_gameplayType, _level, _levelIndex, _playTime_Ticks, _isWinGame,
                         _isRestartGame, _isRandomGame, _star, _percent)
};

}  // namespace MyManager::GameCore::Gameplay::Abstract
