#pragma once

#include <memory>

#include "persistence/GameCore/Finance/FinanceData.h"
#include "persistence/GameCore/Gameplay/GameplayData.h"
#include "persistence/GameCore/Inventory/InventoryData.h"
#include "persistence/GameCore/OfflineReward/OfflineRewardData.h"
#include "persistence/GameCore/Profile/ProfileData.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "persistence/GameCore/SpinReward/SpinRewardData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore {

// The one record of the player's progress and possessions ("GameCoreData.bin"). Only a
// container: each sub-record belongs to one domain manager, which creates it when it is absent
// and edits it in place; an absent sub-record is written as null.
class GameCoreData {
  public:
    // The live record of the core data manager (null before it has started), and its seven
    // sub-records; setting one stores the owner's new object into the live record.
    static std::shared_ptr<GameCoreData> Instance();
    static std::shared_ptr<Gameplay::GameplayData> GameplayData();
    static void SetGameplayData(std::shared_ptr<Gameplay::GameplayData> value);
    static std::shared_ptr<Profile::ProfileData> ProfileData();
    static void SetProfileData(std::shared_ptr<Profile::ProfileData> value);
    static std::shared_ptr<Finance::FinanceData> FinanceData();
    static void SetFinanceData(std::shared_ptr<Finance::FinanceData> value);
    static std::shared_ptr<Inventory::InventoryData> InventoryData();
    static void SetInventoryData(std::shared_ptr<Inventory::InventoryData> value);
    static std::shared_ptr<Skin::SkinData> SkinData();
    static void SetSkinData(std::shared_ptr<Skin::SkinData> value);
    static std::shared_ptr<Reward::SpinReward::SpinRewardData> SpinRewardData();
    static void SetSpinRewardData(std::shared_ptr<Reward::SpinReward::SpinRewardData> value);
    static std::shared_ptr<OfflineReward::OfflineRewardData> OfflineRewardData();
    static void SetOfflineRewardData(std::shared_ptr<OfflineReward::OfflineRewardData> value);

    std::shared_ptr<Gameplay::GameplayData> _gameplayData;
    std::shared_ptr<Profile::ProfileData> _profileData;
    std::shared_ptr<Finance::FinanceData> _financeData;
    std::shared_ptr<Inventory::InventoryData> _inventoryData;
    std::shared_ptr<Skin::SkinData> _skinData;
    std::shared_ptr<Reward::SpinReward::SpinRewardData> _spinRewardData;
    std::shared_ptr<OfflineReward::OfflineRewardData> _offlineRewardData;

    LOTRIX_RECORD_FIELDS(_gameplayData, _profileData, _financeData, _inventoryData, _skinData,
                         _spinRewardData, _offlineRewardData)
};

}  // namespace MyManager::GameCore
