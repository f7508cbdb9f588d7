/*
 * Builds one table of start-up steps and hooks for the game manager and hands out a single shared
 * copy of it. The table holds no managers, only functions that look an instance up when they are
 * called, so it can be built before the managers exist. The lists keep the order in which steps
 * are meant to run: saved data first, then the managers, with the economy, gameplay and interface
 * steps in lists of their own. The remaining hooks load and unload item descriptions, start
 * gameplay and write the save files.
 */
#include "scenes/GameStartOrder.h"

#include <exception>
#include <stdexcept>

#include "core/GameCore/GameCoreManager.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Inventory/InventoryManager.h"
#include "economy/Inventory/InventoryResourcesManager.h"
#include "economy/Profile/ProfileManager.h"
#include "economy/Reward/RewardResourcesManager.h"
#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Skin/SkinManager.h"
#include "gameplay/GameplayManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "platform/engine/Debug.h"
#include "presentation/Audio/AudioManager.h"
#include "presentation/Effect/EffectManager.h"
#include "services/Authenticate/AuthenticateManager.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "services/Notification/NotificationManager.h"
#include "services/Social/SocialLoginManager.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using MyManager::ManagerStep;

// A step that starts the registered instance of T.
template <class T>
ManagerStep Start(std::string_view name) {
    // The lambda captures nothing and asks for the instance only when the step runs, so an object
    // registered after the table is built is still found. A null instance stays null through the
    // cast, so whoever runs the step has to expect null.
    return {name, [] { return static_cast<MyManager::Abstract::ManagerBase*>(T::Instance()); }};
}

MyManager::ManagerStartOrder MakeStartOrder() {
    using namespace MyManager;
    using GameCore::GameCoreDataManager;
    using GameCore::Gameplay::GameplayManager;
    using GameSetting::GameSettingDataManager;

    ManagerStartOrder order;
    // The item descriptions, preloaded with a progress record before the managers start. Without
    // the resources manager the load fails and the managers do not start.
    order.loadResources = [](std::shared_ptr<Threading::TaskProgress> progress) {
        auto* resources = GameCore::Inventory::InventoryResourcesManager::Instance();
        if (resources == nullptr) {
            Engine::Debug::LogError("LoadResources: (InventoryResourcesManager.Instance == null)");
            Engine::TaskCompletionSource<void> failed;
            // The error travels inside the returned task instead of being thrown here, so a caller
            // handles a missing manager in the same way as a load that fails later.
            failed.SetException(std::make_exception_ptr(
                std::runtime_error("the item descriptions could not be loaded")));
            return failed.task();
        }
        return resources->LoadAsset_InventoryAsset(std::move(progress));
    };
    // Each manager is looked up and tested on its own, so the absence of one does not keep the
    // other's descriptions in memory.
    order.unloadResources = [] {
        if (auto* inventory = GameCore::Inventory::InventoryResourcesManager::Instance()) {
            inventory->UnloadAssetInventoryItemInfos();
        }
        if (auto* rewards = GameCore::Reward::RewardResourcesManager::Instance()) {
            rewards->UnloadAssetRewardItemInfos();
        }
    };

    // The list order is the start order, so moving an entry changes what is already started when a
    // later one runs. The three data managers come first, ahead of the managers for settings,
    // economy and remote configuration.
    order.loadManager = {
        Start<GameSettingDataManager>("GameSettingDataManager"),  // 1 "SettingData.bin"
        Start<GameCoreDataManager>("GameCoreDataManager"),        // 2 "GameCoreData.bin"
        Start<GameRemote::GameRemoteDataManager>(
            "GameRemoteDataManager"),                                  // 3 "GameRemoteData.bin"
        Start<GameSetting::GameSettingManager>("GameSettingManager"),  // 4 graphics, audio
        Start<GameCore::GameCoreManager>("GameCoreManager"),           // 5 the economy, below
        Start<GameRemote::GameRemoteManager>("GameRemoteManager"),     // 6 remote configuration
        Start<Plugin::Cloud::CloudServicesManager>("CloudServicesManager"),  // 7 cloud start-up
        Start<Plugin::IAP::IAPManager>("IAPManager"),                        // 8 store
        Start<Plugin::Ads::AdsManager>("AdsManager"),                        // 9 adverts
        Start<Plugin::Notification::NotificationManager>(
            "NotificationManager"),                                       // 10 local notifications
        Start<Plugin::Social::SocialLoginManager>("SocialLoginManager"),  // 11 social login
        Start<Authenticate::AuthenticateManager>("AuthenticateManager"),  // 12 sign-in
    };

    // Step 5 above stands for this group. The item resources come ahead of the inventory, which is
    // last.
    order.gameCore = {
        Start<GameCore::Inventory::InventoryResourcesManager>("InventoryResourcesManager"),
        Start<GameCore::Profile::ProfileManager>("ProfileManager"),
        Start<GameCore::Finance::FinanceManager>("FinanceManager"),
        Start<GameCore::Inventory::InventoryManager>("InventoryManager"),
    };

    order.gameplayEconomy = {
        Start<GameCore::Skin::SkinManager>("SkinManager"),
        Start<GameCore::Reward::SpinReward::SpinRewardManager>("SpinRewardManager"),
    };
    order.gameplayElements = {
        Start<GameElement::Audio::AudioManager>("AudioManager"),
        Start<GameElement::Effect::EffectManager>("EffectManager"),
    };
    order.gameplayInterface = {
        Start<UI::UIManager>("UIManager"),
    };

    order.loadGameplay = [] {
        GameplayManager* gameplay = GameplayManager::Instance();
        // Both flags are tested so that a repeated call, during the start or after it, does not
        // start gameplay a second time. The result of LateStart is dropped, so nothing here waits
        // for it or reports its outcome.
        if (gameplay != nullptr && !gameplay->IsInitializing() && !gameplay->IsInitialized()) {
            (void)gameplay->LateStart();
        }
    };

    order.saveGameData = {
        {"GameSettingDataManager",
         [] {
             // The static check comes before Instance() is dereferenced; a save requested before
             // the settings are initialised therefore writes nothing for them.
             if (GameSettingDataManager::IsInitialized()) {
                 GameSettingDataManager::Instance()->SaveData();
             }
         }},
        {"GameCoreDataManager", [] { GameCoreDataManager::SaveData_Handle(); }},
        {"GameRemoteDataManager", [] { GameRemote::GameRemoteDataManager::SaveData_Handle(); }},
    };
    return order;
}

}  // namespace

const MyManager::ManagerStartOrder& GameStartOrder() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // C++ makes the initialisation of a local static happen once, even with several threads
    // calling.
    static const MyManager::ManagerStartOrder order = MakeStartOrder();
    return order;
}

}  // namespace Scenes
