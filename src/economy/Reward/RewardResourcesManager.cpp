/*
 * Answers requests for reward descriptions from a cache filled on demand. The static entry point
 * forwards to the current instance, which returns a cached description or starts a load whose
 * result comes through the callback.
 */
#include "economy/Reward/RewardResourcesManager.h"

namespace MyManager::GameCore::Reward {

// Null can also mean that no instance exists; then no load starts and the callback is not called.
std::shared_ptr<RewardItemInfo> RewardResourcesManager::GetRewardItemInfo_Handle(
    const std::string& address, Callback action) {
    auto* self = Instance();
    return self != nullptr ? self->GetRewardItemInfo(address, std::move(action)) : nullptr;
}

RewardResourcesManager::RewardResourcesManager() : _rewardItemInfos(&RewardItemInfo::FromAsset) {}

void RewardResourcesManager::LateAwake() {
    _rewardItemInfos.Clear();
}

// The map is a copy, but its pointers share the cached descriptions.
std::map<std::string, std::shared_ptr<RewardItemInfo>> RewardResourcesManager::RewardItemInfos()
    const {
    return _rewardItemInfos.Infos();
}

std::shared_ptr<RewardItemInfo> RewardResourcesManager::GetRewardItemInfo(
    const std::string& address, Callback action) {
    if (auto info = _rewardItemInfos.Find(address)) {
        return info;
    }
    (void)LoadAssetRewardItemInfo(address, std::move(action));
    return nullptr;
}

Engine::Task<void> RewardResourcesManager::LoadAssetRewardItemInfo(const std::string& address,
                                                                   Callback action) {
    return _rewardItemInfos.Load(address, std::move(action));
}

void RewardResourcesManager::UnloadAssetRewardItemInfos() {
    _rewardItemInfos.Unload();
}

}  // namespace MyManager::GameCore::Reward
