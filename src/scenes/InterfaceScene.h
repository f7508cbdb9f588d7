#pragma once

#include <memory>

namespace Engine {
class GameObject;
}
namespace MyManager::GameElement::Audio {
class AudioAsset;
}
namespace MyManager::UI {
class UIManager;
}

namespace Scenes {

// The panel manager with its canvas, the menu and popup parents and every panel the game has,
// under `root` (the game manager's object, so it survives the scene switch). Menus, by id: home,
// pack list, level grid, loading, start-game loading, the play, win and lose screens of each mode,
// then the settings screen. Popups, by id: no internet, quit, rate, new version, update version,
// random level, unlock pack, notification (drawn on top).
MyManager::UI::UIManager* AddInterface(
    Engine::GameObject* root,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds);

}  // namespace Scenes
