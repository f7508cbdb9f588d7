#pragma once

#include <string>

#include "core/Abstract/CentralInstance.h"
#include "core/Abstract/ManagerBase.h"
#include "core/ManagerStartOrder.h"
#include "core/Utilities/SafeValue/SafeBool.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace MyManager {

class GameLoader;

// The game's conductor: registers itself first, keeps the debug/test/record switches, starts
// every manager in the fixed start order, and is where focus, saving and quitting reach the game.
class GameManager : public Engine::Component, public Abstract::CentralInstance<GameManager> {
  public:
    using SafeBool = Utilities::SafeValue::SafeBool;

    // Raised when the application regains focus and the focus pass-on is armed.
    static inline Engine::Event<> OnApplicationFocus_True;
    // Raised when the application loses focus.
    static inline Engine::Event<> OnApplicationFocus_False;

    // Store and feedback links (build settings).
    static std::string GgDeveloperLink();
    static const std::string& GgGameLink() { return ggGameLink_; }
    static void SetGgGameLink(std::string link) { ggGameLink_ = std::move(link); }
    static std::string SocialDeveloperLink();
    static std::string SocialGameLink() { return ""; }
    static std::string AppStoreDeveloperLink() { return ""; }
    static std::string AppStoreGameLink() { return ""; }
    static std::string FeedbackMailLink();

    // The switches (false while no game manager is registered).
    static bool IsEnable_Debug();
    static bool IsTestMode();
    static bool IsRecordMode();
    static bool IsInitialized();
    static bool IsQuitting() { return _isQuitting; }
    static void SetIsQuitting(bool value) { _isQuitting = value; }
    static bool IsGameplayInitialized();
    static void SetIsGameplayInitialized(bool value);
    static bool IsEnable_Focus();
    static void SetIsEnable_Focus(bool value);
    static bool IsPlatform_Editor() { return false; }
    static bool IsPlatform_Android() { return false; }
    static bool IsPlatform_OS() { return false; }

    // The start order handed to the registered game manager by the scene (every row empty
    // when there is none).
    static const ManagerStartOrder& StartOrder();

    // Starts every manager of the start order; public for the loader's start-load event.
    void LoadManager();
    // Starts the gameplay manager once, then re-enables collection; for the end-load event.
    void LoadGameplay();
    // Preloads the item descriptions; completes (or fails) when they are loaded.
    Engine::Task<void> LoadResources();
    void UnloadResources();

    // Opens a web or store address; returning from the browser does not count as coming back.
    static void OpenURL(const std::string& url);

    static void DisableFocus();
    static void EnableFocus();
    static void DisableGC();
    static void EnableGC();
    // Saves every record now (ignored before start-up has finished and while quitting).
    static void SaveGameData_Handle();
    // Saves, marks quitting and asks the platform to end the application.
    static void QuitGame();

    // Set in the scene (the editor's values).
    bool _usedGameLoader = true;
    Engine::Ref<GameLoader> _gameLoader;
    bool _enable_SaveGameWhenFocusFalse = true;
    SafeBool _isEnable_Debug = true;
    SafeBool _isTestMode = false;
    SafeBool _isRecordMode = false;
    // Every start sequence of the game's managers, named in the scene wiring.
    const ManagerStartOrder* _managerStartOrder = nullptr;

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    // Closing the window saves like quitting from the quit popup (once).
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void LateAwake();
    Engine::Routine IEStart();
    static Engine::Routine IEOpenURL(std::string url);
    void SaveGameData();
    static inline std::string ggGameLink_;
    static inline bool _isQuitting = false;

    bool _isInitialized = false;
    bool _isGameplayInitialized = false;
    bool _isEnable_Focus = true;
    Engine::Subscription lowMemoryToken_;
};

}  // namespace MyManager
