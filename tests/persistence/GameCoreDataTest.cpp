/*
 * Checks the JSON form of the save record in both directions: an empty record is written out as
 * text, and a saved text is read into typed parts and written again. The second test builds its
 * save from two fragments and later compares the output with those same fragments, so reading and
 * writing are tested against one source.
 */
#include <gtest/gtest.h>

#include "persistence/GameCore/GameCoreData.h"
#include "platform/engine/Json.h"

namespace {

using MyManager::GameCore::GameCoreData;

TEST(GameCoreDataTest, NewRecordWritesAllSevenSlotsInOrderAsAbsent) {
    // The comparison is on raw text, so a renamed, reordered or left-out slot fails it, even where
    // a JSON reader would see no difference.
    EXPECT_EQ(Engine::Json::ToText(GameCoreData{}),
              R"({"_gameplayData":null,"_profileData":null,"_financeData":null,)"
              R"("_inventoryData":null,"_skinData":null,"_spinRewardData":null,)"
              R"("_offlineRewardData":null})");
}

// Skin and wheel records that earlier builds kept as the file held them read into their own
// types with every value, and are written back the same.
TEST(GameCoreDataTest, SkinAndSpinRecordsOfOlderSavesReadIntoTheirTypesUnchanged) {
    const std::string skin =
        R"({"_equipSkinIndex":3,"_previewSkinIndex":2,"_skinElementDatas":[)"
        R"({"_isUnlock":true,"_progress":1},{"_isUnlock":false,"_progress":4}],)"
        R"("_iapFullSkins":{"_isInitialized":true,"_value":false,"_value_Encode":-14,)"
        R"("_value_Key":7},"_freeSkinProgress":0.4,"_freeSkinTime":2,"_freeSkinIndex":5})";
    const std::string spin =
        R"({"_version":1,"_totalSpinTime":0,"_freeSpin_LastSpinTime":638000000000000000,)"
        R"("_adsSpin_LastRefreshTime":637999776000000000,"_adsSpinLeft":{"_isInitialized":true,)"
        R"("_value":3,"_value_Encode":16,"_value_Key":10}})";
    const std::string saved = R"({"_gameplayData":null,"_profileData":null,)"
                              R"("_financeData":null,"_inventoryData":null,"_skinData":)" +
                              skin + R"(,"_spinRewardData":)" + spin +
                              R"(,"_offlineRewardData":null})";
    GameCoreData record;
    // FromText returns an error, so false means the text was read.
    ASSERT_FALSE(Engine::Json::FromText(saved, record));
    ASSERT_NE(record._skinData, nullptr);
    EXPECT_EQ(record._skinData->_equipSkinIndex, 3);
    EXPECT_EQ(record._skinData->ElementCount(), 2);
    EXPECT_EQ(record._skinData->Element(1)->_progress, 4);
    EXPECT_FALSE(record._skinData->IapFullSkins());
    EXPECT_FLOAT_EQ(record._skinData->_freeSkinProgress, 0.4f);
    EXPECT_EQ(record._skinData->_freeSkinIndex, 5);
    ASSERT_NE(record._spinRewardData, nullptr);
    // This value is far beyond 32 bits, so the field must be a 64-bit integer.
    EXPECT_EQ(record._spinRewardData->_freeSpin_LastSpinTime, 638000000000000000);
    EXPECT_EQ(static_cast<int>(record._spinRewardData->_adsSpinLeft), 3);
    const auto written = nlohmann::ordered_json::parse(Engine::Json::ToText(record));
    // Ordered JSON compares key order as well as values. The progress must also come out as 0.4: a
    // float merely widened to double would be written as about 0.400000006 and differ.
    EXPECT_EQ(written["_skinData"], nlohmann::ordered_json::parse(skin));
    const auto older = nlohmann::ordered_json::parse(spin);
    // Compared key by key from the older text, so the new record may write further keys but may
    // not lose or change an old one.
    for (const auto& [key, value] : older.items()) {
        EXPECT_EQ(written["_spinRewardData"][key], value) << key;
    }
}

}  // namespace
