#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace MyManager::GameCore::Gameplay::Abstract {

// How a mode turns one of its level files into a level object. Each mode gives its controller
// one; the controller base loads the file and hands it over.
class GameplayLevelBuilder {
  public:
    virtual ~GameplayLevelBuilder() = default;

    // Builds the level under `parent` and returns its root object, which carries the mode's
    // level map (build it inactive: the level map's CreateLevel shows it). Null when the file
    // does not describe a level of this mode.
    virtual Engine::GameObject* BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                           Engine::Transform* parent) const = 0;
};

}  // namespace MyManager::GameCore::Gameplay::Abstract
