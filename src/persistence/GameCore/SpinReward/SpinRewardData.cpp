/*
 * Looks up the prize wheel's live record through LiveRecord, which does not keep it alive.
 */
#include "persistence/GameCore/SpinReward/SpinRewardData.h"

#include "persistence/GameCore/LiveRecord.h"

namespace MyManager::GameCore::Reward::SpinReward {

std::shared_ptr<SpinRewardData> SpinRewardData::Instance() {
    return LiveRecord<SpinRewardData>::Get();
}

}  // namespace MyManager::GameCore::Reward::SpinReward
