#pragma once

namespace Engine {
class GameObject;
}

namespace Scenes {

// The ads manager under the game manager's object, with its controllers as children in the
// order it asks them: the mediation service first.
void AddAdsManager(Engine::GameObject* root);

}  // namespace Scenes
