#pragma once

#include "gameplay/Abstract/GameplayLevelBuilder.h"
#include "levels/parking/LevelFile.h"

namespace Engine {
class Transform;
}

namespace Gameplays::Lotrix {

class LevelMap;

// Turns a level file into the level object: the lot, the exit arrow, one car object per car
// ("Car 0", "Car 1", ... by index; car 0 is the player's) with its collider on the car layer
// and its body, the finish effect on the player's car and one tutorial pointer per step.
class LevelBuilder : public MyManager::GameCore::Gameplay::Abstract::GameplayLevelBuilder {
  public:
    // The level object of a level file, inactive; null (logged) when the file is no parking
    // level.
    Engine::GameObject* BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                   Engine::Transform* parent) const override;

    // Physics layer of the cars (what the pointer pick tests).
    static constexpr int kCarLayer = 8;

    // Builds the level under `parent` (a root object when null), inactive; the level map is
    // wired but its CreateLevel (which shows the level) has not run.
    static LevelMap* Build(const LevelFile::Level& level, Engine::Transform* parent);
};

}  // namespace Gameplays::Lotrix
