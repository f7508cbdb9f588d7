#include "scenes/GameStartOrder.h"

#include "core/GameCore/GameCoreManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "presentation/Audio/AudioManager.h"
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
    return {name, [] { return static_cast<MyManager::Abstract::ManagerBase*>(T::Instance()); }};
}

// A step of a manager the game does not have yet (listed in ManagersNotYetBuilt): skipped with
// a warning until it lands and gets its Start<T> here.
ManagerStep NotBuilt(std::string_view name) {
    return {name, {}};
}

MyManager::ManagerStartOrder MakeStartOrder() {
    using namespace MyManager;
    using GameCore::GameCoreDataManager;
    using GameCore::Gameplay::GameplayManager;
    using GameSetting::GameSettingDataManager;

    ManagerStartOrder order;
    // The item descriptions, preloaded with a progress record before the managers start:
    // InventoryResourcesManager::LoadAsset_InventoryAsset(taskProgress) goes here once it lands.
    order.loadResources = {};

    order.loadManager = {
        Start<GameSettingDataManager>("GameSettingDataManager"),  // 1 "SettingData.bin"
        Start<GameCoreDataManager>("GameCoreDataManager"),        // 2 "GameCoreData.bin"
        Start<GameRemote::GameRemoteDataManager>(
            "GameRemoteDataManager"),                                  // 3 "GameRemoteData.bin"
        Start<GameSetting::GameSettingManager>("GameSettingManager"),  // 4 graphics, audio
        Start<GameCore::GameCoreManager>("GameCoreManager"),           // 5 the economy, below
        Start<GameRemote::GameRemoteManager>("GameRemoteManager"),     // 6 remote configuration
        Start<Plugin::Cloud::CloudServicesManager>("CloudServicesManager"),  // 7 cloud start-up
        NotBuilt("IAPManager"),                                              // 8 store
        NotBuilt("AdsManager"),                                              // 9 adverts
        Start<Plugin::Notification::NotificationManager>(
            "NotificationManager"),                                       // 10 local notifications
        Start<Plugin::Social::SocialLoginManager>("SocialLoginManager"),  // 11 social login
        Start<Authenticate::AuthenticateManager>("AuthenticateManager"),  // 12 sign-in
    };

    order.gameCore = {
        NotBuilt("InventoryResourcesManager"),
        NotBuilt("ProfileManager"),
        Start<GameCore::Finance::FinanceManager>("FinanceManager"),
        NotBuilt("InventoryManager"),
    };

    order.gameplayEconomy = {
        NotBuilt("SkinManager"),
        NotBuilt("SpinRewardManager"),
    };
    order.gameplayElements = {
        Start<GameElement::Audio::AudioManager>("AudioManager"),
        NotBuilt("EffectManager"),
    };
    order.gameplayInterface = {
        Start<UI::UIManager>("UIManager"),
    };

    order.loadGameplay = [] {
        GameplayManager* gameplay = GameplayManager::Instance();
        if (gameplay != nullptr && !gameplay->IsInitializing() && !gameplay->IsInitialized()) {
            (void)gameplay->LateStart();
        }
    };

    order.saveGameData = {
        {"GameSettingDataManager",
         [] {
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
    static const MyManager::ManagerStartOrder order = MakeStartOrder();
    return order;
}

}  // namespace Scenes
