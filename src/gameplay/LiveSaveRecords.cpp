/*
 * Keeps one process-wide set of records in a function-local static, built on first use, which all
 * the accessors here share.
 */
#include "gameplay/LiveSaveRecords.h"

namespace MyManager::GameCore {
namespace {

struct Held {
    std::shared_ptr<GameCoreData> core;
    int playLevel = 0;
    int playTimeCount = 0;
};

Held& held() {
    static Held records;
    return records;
}

}  // namespace

std::shared_ptr<GameCoreData> LiveSaveRecords::CoreData() {
    if (!held().core) {
        held().core = std::make_shared<GameCoreData>();
    }
    return held().core;
}

void LiveSaveRecords::UseCoreData(std::shared_ptr<GameCoreData> record) {
    held().core = std::move(record);
}

int LiveSaveRecords::Game_PlayLevel() {
    return held().playLevel;
}

void LiveSaveRecords::SetGame_PlayLevel(int value) {
    held().playLevel = value;
}

int LiveSaveRecords::Game_PlayTime_Count() {
    return held().playTimeCount;
}

void LiveSaveRecords::SetGame_PlayTime_Count(int value) {
    held().playTimeCount = value;
}

void LiveSaveRecords::Reset() {
    // Drops only this reference to the core record: a caller still holding the old pointer keeps
    // it, while the next CoreData call makes a new one.
    held() = Held{};
}

}  // namespace MyManager::GameCore
