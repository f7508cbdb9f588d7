#pragma once

#include <memory>
#include <vector>

#include "economy/Reward/RewardItemAbstract.h"
#include "economy/Reward/RewardItemElement.h"

namespace MyManager::GameCore::Reward {

// A reward defined in place by its own elements.
class DynamicRewardItem : public RewardItemAbstract {
  public:
    std::vector<std::shared_ptr<RewardItemElement>> _rewardItemElements;
    LOTRIX_RECORD_FIELDS(_name, _id, _isRewarded, _isLoaded, _rewardItemElements)

    void Load() override;
    void Unload() override;
    // False once given; otherwise whether there is at least one element and all are loaded.
    bool CanReward() override;
    bool CheckLoaded();
};

}  // namespace MyManager::GameCore::Reward
