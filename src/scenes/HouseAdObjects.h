#pragma once

#include "monetisation/AdOffline/AdOffline_IconType.h"
#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Scenes {

// The house-advert manager under `root`, with its canvas and the advertised applications of
// "assets/AdOffline/HouseAds.json" (name, package name, icon, advert content address; the store
// address is a setting of the same file).
void AddHouseAds(Engine::GameObject* root);
// The house-advert controller as the ads manager's last advert source.
void AddHouseAdController(Engine::GameObject* adsManager);
// An icon-advert spot of `type` on a screen: one icon per advertised application, the one to
// show picked each time the screen opens.
void AddHouseAdIcon(Engine::Transform* parent, AdOffline_IconType type, Engine::Vector2 position);
// The icon spots on the screens that exist: the settings screen and the quit popup. The home,
// play, pause, win and lose screens add theirs with AddHouseAdIcon when they are built.
void AddHouseAdPlaces(Engine::Transform* menus, Engine::Transform* popups);

}  // namespace Scenes
