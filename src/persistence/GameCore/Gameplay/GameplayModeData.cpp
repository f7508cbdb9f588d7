/*
 * Bounds-checked lookup of a level's record in one mode.
 */
#include "persistence/GameCore/Gameplay/GameplayModeData.h"

namespace MyManager::GameCore::Gameplay {

std::shared_ptr<GameplayLevelData> GameplayModeData::GetLevelData(int levelIndex) const {
    // The absent list is ruled out first, because size() is read through it.
    if (!_gameplayLevelDatas || levelIndex < 0 ||
        static_cast<size_t>(levelIndex) >= _gameplayLevelDatas->size()) {
        return nullptr;
    }
    return (*_gameplayLevelDatas)[static_cast<size_t>(levelIndex)];
}

}  // namespace MyManager::GameCore::Gameplay
