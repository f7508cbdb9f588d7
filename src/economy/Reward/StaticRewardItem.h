/*
 * Pairs a reward's recorded address with the description loaded from it, which is left out of the
 * record fields.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/Reward/RewardItemAbstract.h"
#include "economy/Reward/RewardItemInfo.h"

namespace MyManager::GameCore::Reward {

// A reward defined by a reward description at an address.
class StaticRewardItem : public RewardItemAbstract {
  public:
    std::string _rewardItemInfo_Address;
    LOTRIX_RECORD_FIELDS(_name, _id, _isRewarded, _isLoaded, _rewardItemInfo_Address)

    void Load() override;
    void Unload() override;
    // Null until a description has arrived, and again after Unload.
    const std::shared_ptr<RewardItemInfo>& GetRewardItemInfo() const { return _rewardItemInfo; }

  private:
    std::shared_ptr<RewardItemInfo> _rewardItemInfo;
    // Its lifetime matters, not its value: late callbacks watch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace MyManager::GameCore::Reward
