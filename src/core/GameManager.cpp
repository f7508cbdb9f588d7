/*
 * Carries the game from registration through start-up to saving and quitting. Awake registers the
 * instance and resets its flags; Start then runs a coroutine that either hands over to the loader
 * or itself loads resources, managers and gameplay, in that order. The sequences come from the
 * scene's wiring, read through StartOrder. Focus changes and saves take effect only once
 * _isInitialized is set and until _isQuitting is. The static flag accessors defined here go
 * through the registered instance; without one they read false or ignore the write.
 */
#include "core/GameManager.h"

#include <array>
#include <exception>

#include "core/CrashLog.h"
#include "core/GameLoader.h"
#include "core/ManagerSteps.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"

#ifndef LOTRIX_LINK_STORE_DEVELOPER
#define LOTRIX_LINK_STORE_DEVELOPER "https://play.google.com/store/apps/developer?id="
#endif
#ifndef LOTRIX_LINK_STORE_DETAILS
// Ends in "id=" because LateAwake appends the application identifier directly to it.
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

}  // namespace

const ManagerStartOrder& GameManager::StartOrder() {
    // Stands in when no manager or no wiring is present, so callers can test or walk a row without
    // a null check.
    static const ManagerStartOrder kNone;
    return instance_ != nullptr && instance_->_managerStartOrder != nullptr
               ? *instance_->_managerStartOrder
               : kNone;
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
    // When registration is refused, LateAwake is skipped, so a second manager cannot reset the
    // static quitting flag or the game link of the first.
    if (RegisterInstance()) {
        LateAwake();
    }
}

void GameManager::LateAwake() {
    // Replaces whatever SetGgGameLink stored before this manager registered.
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
    // The loader takes over the rest of start-up. With the switch on but no loader set, control
    // falls through to the direct path below.
    if (_usedGameLoader && _gameLoader) {
        _gameLoader->Load();
        co_return;
    }
    // LoadManager is public and may have run during the waited frame; running it again would
    // repeat each manager's LateStart.
    if (_isInitialized) {
        co_return;
    }
    Engine::Task<void> resources = LoadResources();
    co_await resources;
    // A failed preload ends start-up here: no manager is started and _isInitialized stays false,
    // which also keeps saving off.
    if (resources.IsFaulted()) {
        co_return;
    }
    LoadManager();
    LoadGameplay();
}

Engine::Task<void> GameManager::LoadResources() {
    auto taskProgress = Threading::TaskProgress::CreateTaskProgress();
    if (const auto& load = StartOrder().loadResources) {
        return load(taskProgress);
    }
    // An empty row counts as a failure, not as nothing to load: the caller gets a faulted task,
    // and IEStart stops on it.
    Engine::Debug::LogError("LoadResources: no way to reach InventoryResourcesManager");
    Engine::TaskCompletionSource<void> failed;
    failed.SetException(
        std::make_exception_ptr(std::runtime_error("the item descriptions could not be loaded")));
    return failed.task();
}

void GameManager::UnloadResources() {
    if (const auto& unload = StartOrder().unloadResources) {
        unload();
    }
    Engine::Resources::UnloadUnusedAssets();
}

void GameManager::LoadManager() {
    DisableGC();
    // A failed step leaves _isInitialized false, so SaveGameData and OnApplicationFocus keep
    // returning early and no record is written from a half-started set of managers.
    if (!RunManagerSteps("LoadManager", StartOrder().loadManager)) {
        return;
    }
    // The low-memory notice needs no answer from the game; the handler stays registered while
    // the game manager lives.
    lowMemoryToken_ = Engine::Application::lowMemory().Subscribe([] {});
    _isEnable_Focus = true;
    _isInitialized = true;
}

void GameManager::LoadGameplay() {
    if (const auto& start = StartOrder().loadGameplay) {
        start();
    }
    // Pairs with the DisableGC at the top of LoadManager; it runs after gameplay has started, so
    // resources in use by then are not handed back.
    EnableGC();
}

void GameManager::OpenURL(const std::string& url) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    // Started on the runtime rather than on this component, so a link opens even when no game
    // manager is registered.
    runtime->StartRoutine(IEOpenURL(url));
}

// The address is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
Engine::Routine GameManager::IEOpenURL(std::string url) {
    // Disarm before the browser can take the focus. The focus loss still raises its event and
    // saves; the first return finds the flag false, only sets it again, and the second return
    // raises OnApplicationFocus_True.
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
    // Focus changes during start-up are ignored, since the managers behind the event handlers may
    // not have started yet.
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
    // Each row needs a callable save: an empty std::function would throw and leave the later
    // records unwritten.
    for (const SaveStep& step : StartOrder().saveGameData) {
        step.save();
    }
}

void GameManager::QuitGame() {
    // Must come before the flag is set, because SaveGameData returns at once while quitting.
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
    // A manager that is not the registered one must leave the shared events and the quitting flag
    // alone.
    if (instance_ != nullptr && instance_ != this) {
        return;
    }
    _isQuitting = true;
    // The events are static and outlive this component, so their subscribers are dropped here.
    OnApplicationFocus_True.Clear();
    OnApplicationFocus_False.Clear();
    ReleaseInstance();
}

}  // namespace MyManager
