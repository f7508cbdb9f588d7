#pragma once

#include <vector>

#include "gameplay/Abstract/GameplayLevelBuilder.h"
#include "levels/watersort/WaterLevelFile.h"
#include "platform/engine/Math.h"

namespace Engine {
class Transform;
}

class WaterSortLevelMap;

// Turns a water-sort level file into the level object: the level map, the tube controller and
// one tube object per tube ("Tube 0", "Tube 1", ... by index; the extra tube last and hidden)
// with its glass, four liquid layers, surface wave, stream and colour-blind symbols, and on a
// tutorial level the overlay with its hand.
class WaterLevelBuilder : public MyManager::GameCore::Gameplay::Abstract::GameplayLevelBuilder {
  public:
    Engine::GameObject* BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                   Engine::Transform* parent) const override;

    // Physics layer of the tubes (what a tap tests).
    static constexpr int kTubeLayer = 9;

    // Builds the level under `parent`, inactive.
    static WaterSortLevelMap* Build(const WaterSort::WaterLevel& level, Engine::Transform* parent);

    // Rest positions of `count` tubes: one row up to six, else two rows.
    static std::vector<Engine::Vector2> Layout(int count);
};
