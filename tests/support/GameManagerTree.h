/*
 * Assembles the game's managers as one tree of objects under "GameManager", mostly through the
 * same Scenes helpers that serve the game. The switches and assets are set while the tree is
 * built, before the caller steps a frame. BuildGameManagerTree returns pointers to the two
 * managers a test works with, and the other managers are reached through the tree.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "scenes/AdsObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/InterfaceScene.h"
#include "scenes/PresentationObjects.h"
#include "scenes/StartupScene.h"
#include "scenes/StoreObjects.h"

namespace TestSupport {

// A silent "Background" track: the gameplay start plays it.
inline std::shared_ptr<MyManager::GameElement::Audio::AudioAsset> SilentMusic() {
    // 256 zero samples at 48000 per second make a clip of about 5 ms: real enough to be played,
    // with nothing to hear.
    auto music = std::make_shared<MyManager::GameElement::Audio::AudioAsset>();
    music->Add("Background", {std::make_shared<Engine::Audio::AudioClip>(
                                  "Background", 48000, std::vector<float>(256, 0.0f)),
                              Engine::Audio::AudioGroupId::Music, 1.0, 1.0, true});
    return music;
}

// The game manager's object with every manager the game starts, as the start-up scene builds
// them (no loading screen, no audio device), and the gameplay manager with silent music. The
// caller adds its mode controllers under the returned manager's object.
struct GameManagerTree {
    // Both pointers are borrowed: the components belong to their game objects, and this struct
    // frees nothing.
    MyManager::GameManager* game = nullptr;
    MyManager::GameCore::Gameplay::GameplayManager* gameplay = nullptr;
};

inline GameManagerTree BuildGameManagerTree(bool testMode = false) {
    using namespace MyManager;
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    GameManagerTree tree;
    tree.game = root->AddComponent<GameManager>();
    tree.game->_usedGameLoader = false;
    // Only the address is kept, so the start order must outlive the game manager; GameStartOrder
    // returns a reference, not a temporary.
    tree.game->_managerStartOrder = &Scenes::GameStartOrder();
    tree.game->_isTestMode = testMode;
    Scenes::AddSaveDataManagers(root);
    Scenes::AddServiceManagers(root);
    Scenes::AddInterface(root, nullptr);
    Scenes::AddAdsManager(root);
    Scenes::AddStoreAndHouseAds(root);
    Scenes::AddPresentationManagers(root);
    Engine::GameObject::Create("AudioManager", root->transform())
        ->AddComponent<GameElement::Audio::AudioManager>()
        ->_openAudioDevice = false;
    // Kept in a variable because the economy and finance managers hang under this object, not
    // directly under the root.
    auto* core = Engine::GameObject::Create("GameCoreManager", root->transform());
    core->AddComponent<GameCore::GameCoreManager>();
    Scenes::AddEconomyManagers(core);
    Engine::GameObject::Create("FinanceManager", core->transform())
        ->AddComponent<GameCore::Finance::FinanceManager>();
    Engine::GameObject::Create("GameTimeManager", root->transform())
        ->AddComponent<GameCore::GameTime::GameTimeManager>();
    tree.gameplay = Engine::GameObject::Create("GameplayManager", root->transform())
                        ->AddComponent<GameCore::Gameplay::GameplayManager>();
    // Set before any frame runs, since the gameplay start looks for its music here.
    tree.gameplay->_bgm_audioAsset = SilentMusic();
    // Comes last because it takes the gameplay manager by reference, which has to exist by then.
    Scenes::AddInterfaceEffects(root, *tree.gameplay);
    return tree;
}

}  // namespace TestSupport
