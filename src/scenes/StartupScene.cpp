#include "scenes/StartupScene.h"

#include "core/GameCore/GameCoreManager.h"
#include "core/GameLoader.h"
#include "core/GameManager.h"
#include "core/Threading/ThreadingManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Scenes {

void RegisterScenes(const StartupSettings& settings) {
    Engine::SceneManager::AddScene(kStartupSceneIndex, "Startup",
                                   [settings] { BuildStartupScene(settings); });
    Engine::SceneManager::AddScene(kMainSceneIndex, "Main", [] { BuildMainScene(); });
}

void BuildStartupScene(const StartupSettings& settings) {
    using namespace MyManager;

    // Managers sit under the game manager's object, which survives scene changes.
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    auto* gameManager = root->AddComponent<GameManager>();
    gameManager->_isEnable_Debug = settings.isEnableDebug;
    gameManager->_isTestMode = settings.isTestMode;
    gameManager->_isRecordMode = settings.isRecordMode;
    root->AddComponent<Threading::ThreadingManager>();

    Engine::GameObject* core = Engine::GameObject::Create("GameCoreManager", root->transform());
    core->AddComponent<GameCore::GameCoreManager>();
    Engine::GameObject::Create("FinanceManager", core->transform())
        ->AddComponent<GameCore::Finance::FinanceManager>();
    Engine::GameObject::Create("GameTimeManager", root->transform())
        ->AddComponent<GameCore::GameTime::GameTimeManager>();
    // The mode controllers join the gameplay manager's list as the modes land.
    Engine::GameObject::Create("GameplayManager", root->transform())
        ->AddComponent<GameCore::Gameplay::GameplayManager>();

    // The loading screen outlives the switch its own start makes, so that it can drive the
    // start with its status texts and progress.
    Engine::GameObject* loaderObject = Engine::GameObject::Create("GameLoader");
    Engine::Object::DontDestroyOnLoad(loaderObject);
    auto* loader = loaderObject->AddComponent<GameLoader>();
    loader->_sceneIndex = kMainSceneIndex;
    loader->gameManagerObject = root;
    loader->_onStartLoadEvent += [] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->LoadManager();
        }
    };
    loader->_onEndLoadEvent += [] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->LoadGameplay();
        }
    };
    gameManager->_gameLoader = loader;
}

void BuildMainScene() {
    Engine::GameObject::Create("Main");
}

}  // namespace Scenes
