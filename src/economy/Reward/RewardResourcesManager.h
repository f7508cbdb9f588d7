#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Reward/RewardItemInfo.h"
#include "platform/engine/Task.h"

namespace MyManager::GameCore::Reward {

// Loads reward descriptions by address and keeps the first one loaded for each address.
class RewardResourcesManager : public Abstract::SingletonAbstract<RewardResourcesManager> {
  public:
    using Callback = std::function<void(std::shared_ptr<RewardItemInfo>)>;

    static std::shared_ptr<RewardItemInfo> GetRewardItemInfo_Handle(const std::string& address,
                                                                    Callback action);
    std::shared_ptr<RewardItemInfo> GetRewardItemInfo(const std::string& address, Callback action);
    Engine::Task<void> LoadAssetRewardItemInfo(const std::string& address, Callback action);
    void UnloadAssetRewardItemInfos();
    std::map<std::string, std::shared_ptr<RewardItemInfo>> RewardItemInfos() const;

    void LateStart() override {}

  protected:
    void LateAwake() override;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<RewardItemInfo>> _rewardItemInfos;
    std::vector<std::string> _assetReferences;
};

}  // namespace MyManager::GameCore::Reward
