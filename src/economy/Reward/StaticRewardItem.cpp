/*
 * Fetches a reward description by its address, at once when it is cached or later through a
 * callback, and lets go of it on unload.
 */
#include "economy/Reward/StaticRewardItem.h"

#include "economy/Reward/RewardResourcesManager.h"

namespace MyManager::GameCore::Reward {

void StaticRewardItem::Load() {
    if (_rewardItemInfo) {
        return;
    }
    // The callback may come after the item is gone, so it asks this weak pointer before `take`
    // uses `this`.
    std::weak_ptr<bool> alive = alive_;
    auto take = [this](std::shared_ptr<RewardItemInfo> info) {
        _rewardItemInfo = std::move(info);
        _rewardItemInfo->Load();
    };
    auto cached = RewardResourcesManager::GetRewardItemInfo_Handle(
        _rewardItemInfo_Address, [alive, take](std::shared_ptr<RewardItemInfo> info) {
            if (!alive.expired() && info) {
                take(std::move(info));
            }
        });
    if (cached) {
        take(std::move(cached));
    }
}

void StaticRewardItem::Unload() {
    if (_rewardItemInfo) {
        _rewardItemInfo->Unload();
    }
    _rewardItemInfo.reset();
}

}  // namespace MyManager::GameCore::Reward
