/*
 * Hands out the gameplay manager's live progress record, or null without a manager.
 */
#include "gameplay/GameplayData.h"

#include "gameplay/GameplayManager.h"

namespace MyManager::GameCore::Gameplay {

std::shared_ptr<GameplayData> GameplayData::Instance() {
    return GameplayManager::GameplayData();
}

}  // namespace MyManager::GameCore::Gameplay
