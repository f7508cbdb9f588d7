#pragma once

#include <chrono>
#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Reward/DynamicRewardItem.h"
#include "persistence/GameCore/OfflineReward/OfflineRewardData.h"
#include "platform/engine/Subscription.h"

namespace MyManager::GameCore::OfflineReward {

// A reward for an absence (no content defined yet).
class OfflineRewardItem : public Reward::DynamicRewardItem {};

// Measures how long the game was away and marks a return after at least an hour as eligible
// for a reward; keeps the close time in its sub-record of the core save.
class OfflineRewardManager : public Abstract::SingletonAbstract<OfflineRewardManager> {
  public:
    static std::shared_ptr<::MyManager::GameCore::OfflineReward::OfflineRewardData>
    OfflineRewardData();

    void LateStart() override;
    bool IsRewardable() const { return _isRewardable; }
    bool IsInitialized() const { return _isInitialized; }
    std::chrono::seconds OfflineTime() const { return _offlineTime; }
    // The reward itself is not defined: nothing to give.
    void RewardOfflineRewardItem() {}

    bool _isEnable = true;  // set in the scene

  protected:
    void LateAwake() override;
    // Starts itself: the start order has no step for it.
    void Start() override;

  private:
    bool _isInitialized = false;
    bool _isRewardable = false;
    std::chrono::seconds _offlineTime{0};
    std::shared_ptr<OfflineRewardItem> _rewardItem;
    std::shared_ptr<::MyManager::GameCore::OfflineReward::OfflineRewardData> _offlineRewardData;
    Engine::Subscription focusToken_;
};

}  // namespace MyManager::GameCore::OfflineReward
