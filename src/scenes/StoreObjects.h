#pragma once

namespace Engine {
class GameObject;
}

namespace Scenes {

// The purchase manager under the game manager's object, telling the player through the
// notification popup.
void AddStoreManager(Engine::GameObject* root);

}  // namespace Scenes
