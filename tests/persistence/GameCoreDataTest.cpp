#include <gtest/gtest.h>

#include "persistence/GameCore/GameCoreData.h"
#include "platform/engine/Json.h"

namespace {

using MyManager::GameCore::GameCoreData;

TEST(GameCoreDataTest, NewRecordWritesAllSevenSlotsInOrderAsAbsent) {
    EXPECT_EQ(Engine::Json::ToText(GameCoreData{}),
              R"({"_gameplayData":null,"_profileData":null,"_financeData":null,)"
              R"("_inventoryData":null,"_skinData":null,"_spinRewardData":null,)"
              R"("_offlineRewardData":null})");
}

TEST(GameCoreDataTest, SubRecordsOfOwnersNotYetHereSurviveAReadAndWrite) {
    const std::string saved =
        R"({"_gameplayData":null,"_profileData":null,)"
        R"("_financeData":null,"_inventoryData":null,"_skinData":{"_ids":[1,2]},)"
        R"("_spinRewardData":{"_spins":[3]},"_offlineRewardData":null})";
    GameCoreData record;
    ASSERT_FALSE(Engine::Json::FromText(saved, record));
    EXPECT_EQ(record._gameplayData, nullptr);
    ASSERT_NE(record._skinData, nullptr);
    EXPECT_EQ(Engine::Json::ToText(record), saved);
}

}  // namespace
