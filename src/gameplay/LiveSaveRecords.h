#pragma once

#include <memory>

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore {

// The one place where the gameplay and currency managers reach the records the data managers
// own: the live core record and the two counters of the settings record that gameplay keeps.
// Until the data managers are in the game, the core record is whichever one was handed over
// with UseCoreData (a fresh one otherwise) and the two counters live here.
class LiveSaveRecords {
  public:
    // The live core record; never null.
    static std::shared_ptr<GameCoreData> CoreData();
    // Hands over the record to edit in place (a loaded save); null starts a fresh one.
    static void UseCoreData(std::shared_ptr<GameCoreData> record);

    // The settings record's play level: the parking mode's highest level index + 1, which
    // gates locked levels.
    static int Game_PlayLevel();
    static void SetGame_PlayLevel(int value);
    // The settings record's count of levels started.
    static int Game_PlayTime_Count();
    static void SetGame_PlayTime_Count(int value);

    // Forgets everything held here (a new game in the same process, as tests start one).
    static void Reset();
};

}  // namespace MyManager::GameCore
