#pragma once

namespace Engine {
class GameObject;
}

namespace Scenes {

// The purchase manager and the house-advert manager under the game manager's object; the
// purchase manager tells the player through the notification popup.
void AddStoreAndHouseAds(Engine::GameObject* root);

}  // namespace Scenes
