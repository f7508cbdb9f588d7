#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Reward/DynamicRewardItem.h"

namespace MyManager::GameCore::Reward {

// The door for granting rewards; no reward content is defined yet, so it only asks.
class RewardManager : public Abstract::SingletonAbstract<RewardManager> {
  public:
    void LateStart() override { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    // Whether the reward could be given now (it grants nothing).
    bool Reward(DynamicRewardItem* item) { return item != nullptr && item->CanReward(); }

  protected:
    void LateAwake() override { _isInitialized = false; }

  private:
    bool _isInitialized = false;
};

}  // namespace MyManager::GameCore::Reward
