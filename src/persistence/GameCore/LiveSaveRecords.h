#pragma once

#include <memory>

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore {

// The one place where the gameplay and currency managers reach the records the data managers
// own: the live core record and the two counters of the settings record that gameplay keeps.
// A manager started without the data managers in the scene (a test of that manager alone) gets
// a core record and counters of its own here, which nothing saves.
class LiveSaveRecords {
  public:
    // The core data manager's live record, else the stand-alone one; never null.
    static std::shared_ptr<GameCoreData> CoreData();

    // The settings record's play level: the parking mode's highest level index + 1, which
    // gates locked levels.
    static int Game_PlayLevel();
    static void SetGame_PlayLevel(int value);
    // The settings record's count of levels started.
    static int Game_PlayTime_Count();
    static void SetGame_PlayTime_Count(int value);

    // Forgets the stand-alone record and counters (a new game in the same process).
    static void Reset();
};

}  // namespace MyManager::GameCore
