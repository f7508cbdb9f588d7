#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Scenes {

// The purchase manager and the house-advert manager under the game manager's object; the
// purchase manager tells the player through the notification popup.
void AddStoreAndHouseAds(Engine::GameObject* root);
// The coin shop's buy buttons under `menus` go through the store: each coin-pack button is
// labelled with the store's coins and price and buys its pack; "Remove Ads" buys advert removal.
void ConnectStoreToShops(Engine::Transform* menus);

}  // namespace Scenes
