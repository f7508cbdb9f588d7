/*
 * Sends each read and write to the live record when there is one, and otherwise to a fallback kept
 * in a function-local static. The core record and the settings counters are chosen separately, so
 * one may be live while the other is stand-alone.
 */
#include "persistence/GameCore/LiveSaveRecords.h"

#include "persistence/GameSetting/GameSettingData.h"

namespace MyManager::GameCore {
namespace {

using GameSetting::GameSettingData;

struct StandAlone {
    std::shared_ptr<GameCoreData> core;
    int playLevel = 0;
    int playTimeCount = 0;
};

StandAlone& standAlone() {
    static StandAlone records;
    return records;
}

}  // namespace

std::shared_ptr<GameCoreData> LiveSaveRecords::CoreData() {
    if (auto live = GameCoreData::Instance()) {
        return live;
    }
    // Created on first need and then kept, so later callers share the same record.
    if (!standAlone().core) {
        standAlone().core = std::make_shared<GameCoreData>();
    }
    return standAlone().core;
}

int LiveSaveRecords::Game_PlayLevel() {
    // The choice is made anew on each call; a stand-alone value is not copied over when the
    // settings record appears.
    return GameSettingData::Instance() ? GameSettingData::Game_PlayLevel() : standAlone().playLevel;
}

void LiveSaveRecords::SetGame_PlayLevel(int value) {
    if (GameSettingData::Instance()) {
        GameSettingData::SetGame_PlayLevel(value);
    } else {
        standAlone().playLevel = value;
    }
}

int LiveSaveRecords::Game_PlayTime_Count() {
    return GameSettingData::Instance() ? GameSettingData::Game_PlayTime_Count()
                                       : standAlone().playTimeCount;
}

void LiveSaveRecords::SetGame_PlayTime_Count(int value) {
    if (GameSettingData::Instance()) {
        GameSettingData::SetGame_PlayTime_Count(value);
    } else {
        standAlone().playTimeCount = value;
    }
}

void LiveSaveRecords::Reset() {
    // Live records are untouched.
    standAlone() = StandAlone{};
}

}  // namespace MyManager::GameCore
