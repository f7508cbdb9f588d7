#pragma once

#include <string>
#include <vector>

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
// The package names of the advertised applications, in rotation order.
std::vector<std::string> HouseAdPackageNames();
// The house-advert controller as the ads manager's last advert source.
void AddHouseAdController(Engine::GameObject* adsManager);
// An icon-advert spot of `type` on a screen: one icon per advertised application, the one to
// show picked each time the screen opens.
void AddHouseAdIcon(Engine::Transform* parent, AdOffline_IconType type, Engine::Vector2 position);
// The icon spots on the screens: home, play, win, lose, settings and the quit popup (a pause
// screen, once there is one, adds its own with AddHouseAdIcon).
void AddHouseAdPlaces(Engine::Transform* menus, Engine::Transform* popups);

}  // namespace Scenes
