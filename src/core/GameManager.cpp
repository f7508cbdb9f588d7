#include "core/GameManager.h"

#include <array>
#include <exception>

#include "core/Abstract/CentralInstance.h"
#include "core/CrashLog.h"
#include "core/GameCore/GameCoreManager.h"
#include "core/GameLoader.h"
#include "core/Threading/TaskProgress.h"
#include "economy/Inventory/InventoryResourcesManager.h"
#include "economy/Reward/RewardResourcesManager.h"
#include "core/ManagerSteps.h"
#include "gameplay/GameplayManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "services/Authenticate/AuthenticateManager.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/Notification/NotificationManager.h"
#include "services/Social/SocialLoginManager.h"

#ifndef LOTRIX_LINK_STORE_DEVELOPER
#define LOTRIX_LINK_STORE_DEVELOPER "https://play.google.com/store/apps/developer?id="
#endif
#ifndef LOTRIX_LINK_STORE_DETAILS
#define LOTRIX_LINK_STORE_DETAILS "https://play.google.com/store/apps/details?id="
#endif
#ifndef LOTRIX_LINK_SOCIAL_DEVELOPER
#define LOTRIX_LINK_SOCIAL_DEVELOPER "https://www.facebook.com/lotrixgames"
#endif
#ifndef LOTRIX_LINK_FEEDBACK_MAIL
#define LOTRIX_LINK_FEEDBACK_MAIL "mailto:feedback@lotrix.games?subject=Feedback"
#endif

namespace MyManager {
namespace {

// Reads a protected switch of the registered game manager without touching its stored key.
bool ReadSwitch(const Utilities::SafeValue::SafeBool& flag) {
    return static_cast<bool>(flag);
}

template <class T>
ManagerStep StepOf(std::string_view name) {
    return {name, [] { return static_cast<Abstract::ManagerBase*>(T::Instance()); }};
}

// Managers that the game does not have yet have no way to reach them; RunManagerSteps skips
// exactly those.
const std::array<ManagerStep, 12> kStartOrder = {{
    StepOf<GameSetting::GameSettingDataManager>("GameSettingDataManager"),
    StepOf<GameCore::GameCoreDataManager>("GameCoreDataManager"),
    StepOf<GameRemote::GameRemoteDataManager>("GameRemoteDataManager"),
    StepOf<GameSetting::GameSettingManager>("GameSettingManager"),
    StepOf<GameCore::GameCoreManager>("GameCoreManager"),
    StepOf<GameRemote::GameRemoteManager>("GameRemoteManager"),
    StepOf<Plugin::Cloud::CloudServicesManager>("CloudServicesManager"),
    {"IAPManager", {}},
    {"AdsManager", {}},
    StepOf<Plugin::Notification::NotificationManager>("NotificationManager"),
    StepOf<Plugin::Social::SocialLoginManager>("SocialLoginManager"),
    StepOf<Authenticate::AuthenticateManager>("AuthenticateManager"),
}};

}  // namespace

std::span<const ManagerStep> GameManager::StartOrder() {
    return kStartOrder;
}

std::string GameManager::GgDeveloperLink() {
    return LOTRIX_LINK_STORE_DEVELOPER;
}
std::string GameManager::SocialDeveloperLink() {
    return LOTRIX_LINK_SOCIAL_DEVELOPER;
}
std::string GameManager::FeedbackMailLink() {
    return LOTRIX_LINK_FEEDBACK_MAIL;
}

bool GameManager::IsEnable_Debug() {
    return instance_ && ReadSwitch(instance_->_isEnable_Debug);
}
bool GameManager::IsTestMode() {
    return instance_ && ReadSwitch(instance_->_isTestMode);
}
bool GameManager::IsRecordMode() {
    return instance_ && ReadSwitch(instance_->_isRecordMode);
}
bool GameManager::IsInitialized() {
    return instance_ && instance_->_isInitialized;
}
bool GameManager::IsGameplayInitialized() {
    return instance_ && instance_->_isGameplayInitialized;
}
void GameManager::SetIsGameplayInitialized(bool value) {
    if (instance_) {
        instance_->_isGameplayInitialized = value;
    }
}
bool GameManager::IsEnable_Focus() {
    return instance_ && instance_->_isEnable_Focus;
}
void GameManager::SetIsEnable_Focus(bool value) {
    if (instance_) {
        instance_->_isEnable_Focus = value;
    }
}

void GameManager::Awake() {
    if (Abstract::RegisterCentralInstance(this, instance_)) {
        LateAwake();
    }
}

void GameManager::LateAwake() {
    ggGameLink_ = std::string(LOTRIX_LINK_STORE_DETAILS) + Engine::Application::identifier();
    _isEnable_Focus = false;
    _isInitialized = false;
    _isQuitting = false;  // a newly registered game manager is a newly started application
    _isGameplayInitialized = false;
    Engine::Debug::SetDiagnosticsEnabled(ReadSwitch(_isEnable_Debug));
}

void GameManager::Start() {
    if (instance_ != this) {
        return;
    }
    StartCoroutine(IEStart());
}

Engine::Routine GameManager::IEStart() {
    Engine::Debug::Diagnostic("Start GameManager");
    // Every manager of the scene is created and registered by the next frame.
    co_await Engine::WaitForFrame{};
    if (_usedGameLoader && _gameLoader) {
        _gameLoader->Load();
        co_return;
    }
    if (_isInitialized) {
        co_return;
    }
    Engine::Task<void> resources = LoadResources();
    co_await resources;
    if (resources.IsFaulted()) {
        co_return;
    }
    LoadManager();
    LoadGameplay();
}

Engine::Task<void> GameManager::LoadResources() {
    auto* resources = GameCore::Inventory::InventoryResourcesManager::Instance();
    if (resources == nullptr) {
        Engine::Debug::LogError("LoadResources: (InventoryResourcesManager.Instance == null)");
        Engine::TaskCompletionSource<void> failed;
        failed.SetException(std::make_exception_ptr(
            std::runtime_error("the item descriptions could not be loaded")));
        return failed.task();
    }
    return resources->LoadAsset_InventoryAsset(std::make_shared<Threading::TaskProgress>());
}

void GameManager::UnloadResources() {
    if (auto* inventory = GameCore::Inventory::InventoryResourcesManager::Instance()) {
        inventory->UnloadAssetInventoryItemInfos();
    }
    if (auto* rewards = GameCore::Reward::RewardResourcesManager::Instance()) {
        rewards->UnloadAssetRewardItemInfos();
    }
    Engine::Resources::UnloadUnusedAssets();
}

void GameManager::LoadManager() {
    DisableGC();
    if (!RunManagerSteps("LoadManager", StartOrder())) {
        return;
    }
    // The low-memory notice needs no answer from the game; the handler stays registered while
    // the game manager lives.
    lowMemoryToken_ = Engine::Application::lowMemory().Subscribe([] {});
    _isEnable_Focus = true;
    _isInitialized = true;
}

void GameManager::LoadGameplay() {
    auto* gameplay = GameCore::Gameplay::GameplayManager::Instance();
    if (gameplay != nullptr && !gameplay->IsInitializing() && !gameplay->IsInitialized()) {
        (void)gameplay->LateStart();
    }
    EnableGC();
}

void GameManager::OpenURL(const std::string& url) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    runtime->StartRoutine(IEOpenURL(url));
}

Engine::Routine GameManager::IEOpenURL(std::string url) {
    DisableFocus();
    co_await Engine::WaitForFrame{};
    if (auto error = Engine::Application::OpenURL(url)) {
        CrashLog::LogCrash("OpenURL: " + *error);
    }
}

void GameManager::DisableFocus() {
    Engine::Debug::Diagnostic("IsEnalbleFocus: false");
    SetIsEnable_Focus(false);
}

void GameManager::EnableFocus() {
    Engine::Debug::Diagnostic("IsEnalbleFocus: true");
    SetIsEnable_Focus(true);
}

// Desktop builds have no collector to switch; collection here means handing back the cached
// resources that nothing uses any more.
void GameManager::DisableGC() {}

void GameManager::EnableGC() {
    Engine::Resources::UnloadUnusedAssets();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (instance_ != this || !_isInitialized || _isQuitting) {
        return;
    }
    if (hasFocus) {
        if (_isEnable_Focus) {
            Engine::Debug::Diagnostic("OnApplicationFocus: True");
            OnApplicationFocus_True.Raise();
        } else {
            // Back from an advert or a browser: not a return of the player; arm for next time.
            Engine::Debug::Diagnostic("OnApplicationFocus: EnableFocus");
            _isEnable_Focus = true;
        }
        return;
    }
    Engine::Debug::Diagnostic("OnApplicationFocus: False");
    OnApplicationFocus_False.Raise();
    if (_enable_SaveGameWhenFocusFalse) {
        SaveGameData_Handle();
    }
}

void GameManager::SaveGameData_Handle() {
    if (instance_) {
        instance_->SaveGameData();
    }
}

void GameManager::SaveGameData() {
    if (!_isInitialized || _isQuitting) {
        return;
    }
    if (GameSetting::GameSettingDataManager::IsInitialized()) {
        GameSetting::GameSettingDataManager::Instance()->SaveData();
    }
    GameCore::GameCoreDataManager::SaveData_Handle();
    GameRemote::GameRemoteDataManager::SaveData_Handle();
}

void GameManager::QuitGame() {
    SaveGameData_Handle();
    _isQuitting = true;
    Engine::Application::Quit();
}

// A desktop window can be closed while it has the focus, so no focus loss would save first;
// the save that QuitGame makes is made here too (QuitGame's own quit finds it already done).
void GameManager::OnApplicationQuit() {
    if (instance_ != this) {
        return;
    }
    SaveGameData_Handle();
    _isQuitting = true;
}

void GameManager::OnDestroy() {
    if (instance_ != nullptr && instance_ != this) {
        return;
    }
    _isQuitting = true;
    OnApplicationFocus_True.Clear();
    OnApplicationFocus_False.Clear();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

}  // namespace MyManager
