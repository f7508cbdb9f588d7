#pragma once

#include <string>

#include "gameplay/Abstract/GameplayLevelMapAbstract.h"
#include "levels/watersort/WaterLevelFile.h"

class TubeController;
class TutController;

// The level map of a water-sort level: its hint data and the level's tube controller.
class WaterSortLevelMap : public MyManager::GameCore::Gameplay::Abstract::GameplayLevelMapAbstract {
  public:
    WaterSort::HintType hintType = WaterSort::HintType::NoHint;
    std::string hintSprite;
    TubeController* tubeController = nullptr;
    TutController* tutorial = nullptr;
    // The level as it was read, for a restart.
    WaterSort::WaterLevel level;

    // The base step, then the mode's win.
    void WinGame() override;

    std::string TypeName() const override { return "WaterSortLevelMap"; }
};
