/*
 * Gives static access to the live core record and its sub-records. Each call asks the core data
 * manager for the record afresh and then reads or replaces one shared pointer in it. Nothing is
 * cached here, so a caller sees whichever record the manager holds at that moment. Getters share
 * the object itself, so edits made through the result are part of the next save.
 */
#include "persistence/GameCore/GameCoreData.h"

#include "persistence/GameCore/GameCoreDataManager.h"

namespace MyManager::GameCore {

std::shared_ptr<GameCoreData> GameCoreData::Instance() {
    return GameCoreDataManager::GameCoreData();
}

// Without a live record there is nothing to read (null) and nowhere to store (ignored).
std::shared_ptr<Gameplay::GameplayData> GameCoreData::GameplayData() {
    const auto record = Instance();
    // Null has two meanings here: no live record yet, or a record whose owner has not created this
    // part. Callers that must tell them apart can check Instance().
    return record ? record->_gameplayData : nullptr;
}
void GameCoreData::SetGameplayData(std::shared_ptr<Gameplay::GameplayData> value) {
    if (const auto record = Instance()) {
        // Replaces the pointer only: whoever still holds the former object keeps it alive, but
        // their edits no longer reach the save.
        record->_gameplayData = std::move(value);
    }
}

std::shared_ptr<Profile::ProfileData> GameCoreData::ProfileData() {
    const auto record = Instance();
    return record ? record->_profileData : nullptr;
}
void GameCoreData::SetProfileData(std::shared_ptr<Profile::ProfileData> value) {
    if (const auto record = Instance()) {
        record->_profileData = std::move(value);
    }
}

std::shared_ptr<Finance::FinanceData> GameCoreData::FinanceData() {
    const auto record = Instance();
    return record ? record->_financeData : nullptr;
}
void GameCoreData::SetFinanceData(std::shared_ptr<Finance::FinanceData> value) {
    if (const auto record = Instance()) {
        record->_financeData = std::move(value);
    }
}

std::shared_ptr<Inventory::InventoryData> GameCoreData::InventoryData() {
    const auto record = Instance();
    return record ? record->_inventoryData : nullptr;
}
void GameCoreData::SetInventoryData(std::shared_ptr<Inventory::InventoryData> value) {
    if (const auto record = Instance()) {
        record->_inventoryData = std::move(value);
    }
}

std::shared_ptr<Skin::SkinData> GameCoreData::SkinData() {
    const auto record = Instance();
    return record ? record->_skinData : nullptr;
}
void GameCoreData::SetSkinData(std::shared_ptr<Skin::SkinData> value) {
    if (const auto record = Instance()) {
        record->_skinData = std::move(value);
    }
}

std::shared_ptr<Reward::SpinReward::SpinRewardData> GameCoreData::SpinRewardData() {
    const auto record = Instance();
    return record ? record->_spinRewardData : nullptr;
}
void GameCoreData::SetSpinRewardData(std::shared_ptr<Reward::SpinReward::SpinRewardData> value) {
    if (const auto record = Instance()) {
        record->_spinRewardData = std::move(value);
    }
}

std::shared_ptr<OfflineReward::OfflineRewardData> GameCoreData::OfflineRewardData() {
    const auto record = Instance();
    return record ? record->_offlineRewardData : nullptr;
}
void GameCoreData::SetOfflineRewardData(std::shared_ptr<OfflineReward::OfflineRewardData> value) {
    if (const auto record = Instance()) {
        // Storing changes memory only; the file follows when the manager next saves the whole
        // record.
        record->_offlineRewardData = std::move(value);
    }
}

}  // namespace MyManager::GameCore
