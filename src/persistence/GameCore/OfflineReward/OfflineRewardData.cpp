/*
 * Reaches the offline reward record through GameCoreData, which is where the core save's
 * sub-records are found.
 */
#include "persistence/GameCore/OfflineReward/OfflineRewardData.h"

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore::OfflineReward {

std::shared_ptr<OfflineRewardData> OfflineRewardData::Instance() {
    return GameCoreData::OfflineRewardData();
}

}  // namespace MyManager::GameCore::OfflineReward
