/*
 * Lets callers share reward descriptions instead of building their own. A lookup answers by return
 * value when the description is cached and through the callback when it must be loaded first, so
 * callers have to handle both.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Descriptions/DescriptionCache.h"
#include "economy/Reward/RewardItemInfo.h"
#include "platform/engine/Task.h"

namespace MyManager::GameCore::Reward {

// Loads reward descriptions by address and keeps the first one loaded for each address.
class RewardResourcesManager : public Abstract::SingletonAbstract<RewardResourcesManager> {
  public:
    using Callback = DescriptionCache<RewardItemInfo>::Callback;

    RewardResourcesManager();

    static std::shared_ptr<RewardItemInfo> GetRewardItemInfo_Handle(const std::string& address,
                                                                    Callback action);
    std::shared_ptr<RewardItemInfo> GetRewardItemInfo(const std::string& address, Callback action);
    // Unlike GetRewardItemInfo, it hands back the task, so a caller can wait for the load to end.
    Engine::Task<void> LoadAssetRewardItemInfo(const std::string& address, Callback action);
    void UnloadAssetRewardItemInfos();
    std::map<std::string, std::shared_ptr<RewardItemInfo>> RewardItemInfos() const;

    void LateStart() override {}

  protected:
    void LateAwake() override;

  private:
    // Filled through RewardItemInfo::FromAsset, which the constructor passes in, and emptied in
    // LateAwake.
    DescriptionCache<RewardItemInfo> _rewardItemInfos;
};

}  // namespace MyManager::GameCore::Reward
