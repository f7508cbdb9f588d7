#include "scenes/StartupScene.h"

#include "core/GameCore/GameCoreManager.h"
#include "core/GameLoader.h"
#include "core/GameManager.h"
#include "core/Threading/ThreadingManager.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameSetting/Audio/AudioSettingManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Scenes {

void RegisterScenes(const StartupSettings& settings) {
    Engine::SceneManager::AddScene(kStartupSceneIndex, "Startup",
                                   [settings] { BuildStartupScene(settings); });
    Engine::SceneManager::AddScene(kMainSceneIndex, "Main", [] { BuildMainScene(); });
}

void AddSaveDataManagers(Engine::GameObject* root) {
    using namespace MyManager;
    Engine::GameObject::Create("GameSettingDataManager", root->transform())
        ->AddComponent<GameSetting::GameSettingDataManager>();
    Engine::GameObject::Create("GameCoreDataManager", root->transform())
        ->AddComponent<GameCore::GameCoreDataManager>();
    Engine::GameObject* settings =
        Engine::GameObject::Create("GameSettingManager", root->transform());
    settings->AddComponent<GameSetting::GameSettingManager>();
    settings->AddComponent<GameSetting::Graphic::GraphicSettingManager>();
    settings->AddComponent<GameSetting::Audio::AudioSettingManager>();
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

    AddSaveDataManagers(root);

    Engine::GameObject* core = Engine::GameObject::Create("GameCoreManager", root->transform());
    core->AddComponent<GameCore::GameCoreManager>();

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
