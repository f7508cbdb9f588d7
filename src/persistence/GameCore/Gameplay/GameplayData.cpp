/*
 * Looks up the live gameplay record through LiveRecord, which holds it only weakly.
 */
#include "persistence/GameCore/Gameplay/GameplayData.h"

#include "persistence/GameCore/LiveRecord.h"

namespace MyManager::GameCore::Gameplay {

std::shared_ptr<GameplayData> GameplayData::Instance() {
    return LiveRecord<GameplayData>::Get();
}

}  // namespace MyManager::GameCore::Gameplay
