#pragma once

#include <string>

#include "platform/engine/Json.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace MyManager::Plugin::Ads::AdOffline {

// Builds an advertised application's advert object from its content (name, headline and the
// banner, interstitial and rewarded art): its first child carries the banner view, its second
// the interstitial view and its third the rewarded view, each only when the content has that
// format. Null, with the reason in `error`, for content that is not of that shape.
Engine::GameObject* BuildAdOfflineObject(Engine::Transform* parent,
                                         const Engine::Json::Value& content, std::string& error);

// Whether a sprite name from content can name a sprite of the sprite folder: letters, digits,
// '_' and '-' only (no path).
bool IsAdOfflineSpriteName(const std::string& name);

}  // namespace MyManager::Plugin::Ads::AdOffline
