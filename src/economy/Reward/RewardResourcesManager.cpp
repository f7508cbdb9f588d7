#include "economy/Reward/RewardResourcesManager.h"

#include <exception>

#include "core/CrashLog.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/AddressLoader.h"

namespace MyManager::GameCore::Reward {

std::shared_ptr<RewardItemInfo> RewardResourcesManager::GetRewardItemInfo_Handle(
    const std::string& address, Callback action) {
    auto* self = Instance();
    return self != nullptr ? self->GetRewardItemInfo(address, std::move(action)) : nullptr;
}

void RewardResourcesManager::LateAwake() {
    std::lock_guard lock(mutex_);
    _rewardItemInfos.clear();
    _assetReferences.clear();
}

std::map<std::string, std::shared_ptr<RewardItemInfo>> RewardResourcesManager::RewardItemInfos()
    const {
    std::lock_guard lock(mutex_);
    return _rewardItemInfos;
}

std::shared_ptr<RewardItemInfo> RewardResourcesManager::GetRewardItemInfo(
    const std::string& address, Callback action) {
    if (Sdk::AddressLoader::IsValidKey(address)) {
        std::lock_guard lock(mutex_);
        const auto it = _rewardItemInfos.find(address);
        if (it != _rewardItemInfos.end()) {
            return it->second;
        }
    }
    (void)LoadAssetRewardItemInfo(address, std::move(action));
    return nullptr;
}

Engine::Task<void> RewardResourcesManager::LoadAssetRewardItemInfo(const std::string& address,
                                                                   Callback action) {
    Engine::TaskCompletionSource<void> done;
    Engine::Ref<RewardResourcesManager> self(this);
    Sdk::AddressLoader::LoadAssetAsync(address).ContinueWith(
        [self, address, action, done](const Engine::Task<Engine::Json::Value>& task) mutable {
            std::shared_ptr<RewardItemInfo> info;
            try {
                info = RewardItemInfo::FromAsset(task.Result());
            } catch (const std::exception& error) {
                if (Engine::Debug::diagnosticsEnabled()) {
                    CrashLog::LogCrash_Exception(error);
                }
            }
            if (info && self) {
                std::lock_guard lock(self->mutex_);
                if (self->_rewardItemInfos.emplace(address, info).second) {
                    self->_assetReferences.push_back(address);
                }
            }
            if (info && action) {
                try {
                    action(info);
                } catch (const std::exception& error) {
                    CrashLog::LogCrash_Exception(error);
                }
            }
            done.SetResult();
        });
    return done.task();
}

void RewardResourcesManager::UnloadAssetRewardItemInfos() {
    std::lock_guard lock(mutex_);
    for (const std::string& address : _assetReferences) {
        Sdk::AddressLoader::Release(address);
    }
    _assetReferences.clear();
    _rewardItemInfos.clear();
}

}  // namespace MyManager::GameCore::Reward
