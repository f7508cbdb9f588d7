/*
 * Checks how the skin and prize wheel tables are read from JSON: shipped tables load with the
 * expected sizes, broken ones are refused with a message that names the fault, and files that
 * can't be read give way to a built-in table plus a logged error. Parse fills its out parameter
 * and returns an error text, or nothing on success. Most broken cases change one field of a valid
 * row, so the error can come from that field alone.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/GameFixture.h"
#include "economy/Reward/SpinReward/SpinRewardTable.h"
#include "economy/Skin/SkinTable.h"
#include "platform/engine/Resources.h"

namespace {

using MyManager::GameCore::Reward::SpinReward::SpinRewardTable;
using MyManager::GameCore::Skin::SkinTable;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Stands in for the sprite lookup: every name exists except "missing", so the rows can use made-up
// names such as "a".
const auto kKnownSprites = [](const std::string& name) { return name != "missing"; };

// A row that parses without error, as the end of the next but one test confirms. Fields it leaves
// out, such as isAdsSkin, are therefore optional.
Json SkinRow() {
    return {{"name", "Mint"},
            {"lockIcon", "a"},
            {"unlockIcon", "b"},
            {"offIcon", "c"},
            {"onIcon", "d"},
            {"isFinancePurchase", true},
            {"financePurchaseCost", 500}};
}

TEST(SkinTable, TheGameShipsTwentyOneSkinsWhoseSpritesAllExist) {
    const SkinTable table = SkinTable::Load();
    // The built-in table has a single skin, so this size also shows that the shipped file was read
    // and not replaced.
    ASSERT_EQ(table.skins.size(), 21u);
    std::set<std::string> cars;
    for (const auto& skin : table.skins) {
        cars.insert(skin.Car());
    }
    EXPECT_EQ(cars.size(), 21u) << "every skin has a car of its own";
    EXPECT_FALSE(table.skins[0].IsFinancePurchase() || table.skins[0].IsFreeSkin() ||
                 table.skins[0].IsSpinSkin())
        << "skin 0 is the player's own and is never on offer";
}

// Every way a skin table can be wrong names the skin and the field.
TEST(SkinTable, BrokenTablesAreReportedByRowAndField) {
    struct Case {
        std::string key;
        Json value;
        const char* says;
    };
    const Case cases[] = {
        {"name", nullptr, "skin 0 'name' is null, not a text"},
        {"unlockIcon", "missing", "skin 0 'unlockIcon' names the sprite \"missing\""},
        {"financePurchaseCost", -5, "skin 0 'financePurchaseCost' is -5"},
        {"financePurchaseType", 9, "skin 0 'financePurchaseType' is 9"},
        {"isAdsSkin", "yes", "skin 0 'isAdsSkin' is \"yes\", not true or false"},
        {"adsSkin_Require", 0, "skin 0 'adsSkin_Require' is 0"},
    };
    for (const Case& c : cases) {
        Json row = SkinRow();
        // Overwrites a field that the row has, or adds one it lacks, such as adsSkin_Require. The
        // row is built anew on each pass, so no earlier fault carries over.
        row[c.key] = c.value;
        SkinTable out;
        const auto error = SkinTable::Parse({{"skins", {row}}}, out, kKnownSprites);
        ASSERT_TRUE(error.has_value()) << c.key;
        EXPECT_THAT(*error, HasSubstr(c.says));
    }
    Json missing = SkinRow();
    missing.erase("onIcon");
    SkinTable out;
    // If the table were accepted, value_or would give an empty text, which can't contain the
    // expected words, so the check would fail.
    EXPECT_THAT(SkinTable::Parse({{"skins", {missing}}}, out, kKnownSprites).value_or(""),
                HasSubstr("skin 0 'onIcon' is missing"));
    // A list without entries is refused too, under the same "not a list" message.
    EXPECT_THAT(SkinTable::Parse({{"skins", Json::array()}}, out, kKnownSprites).value_or(""),
                HasSubstr("'skins' is not a list"));
    EXPECT_FALSE(SkinTable::Parse({{"skins", {SkinRow()}}}, out, kKnownSprites));
    EXPECT_EQ(out.skins[0].FinancePurchaseCost(), 500);
    EXPECT_EQ(out.skins[0].Car(), "b") << "the car wears the unlock icon unless it has its own";
}

class TableFiles : public CoreTest::GameFixture {
  protected:
    TableFiles() { Engine::Resources::SetRoot(folder_); }
    // The root is set through a static call and would outlast the fixture, whose folder serves
    // this test only.
    ~TableFiles() override { Engine::Resources::SetRoot({}); }
};

TEST_F(TableFiles, AMissingOrUnreadableTableGivesTheBuiltInOneAndSaysSo) {
    std::filesystem::create_directories(folder_ / "Economy");
    // The JSON breaks off inside the list, which gives the unreadable case; no skin file is
    // written, which gives the missing one. The temporary stream closes at the end of this
    // statement, so the text is on disk before Load runs.
    std::ofstream(folder_ / "Economy" / "SpinRewards.json") << "{\"slots\": [";
    const SkinTable skins = SkinTable::Load();
    ASSERT_EQ(skins.skins.size(), 1u);
    EXPECT_EQ(skins.skins[0].Car(), "player_car");
    const SpinRewardTable wheel = SpinRewardTable::Load();
    EXPECT_FALSE(wheel.slots.empty());
    const auto errors = MessagesOf(Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("Skin table \"Economy/Skins\"")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("Prize wheel table")));
}

TEST(SpinRewardTable, BrokenWheelsAreRefused) {
    const Json slot = {{"name", "100"}, {"icon", "coin"}, {"ration", 2}, {"financeValue", 100}};
    // Copies the valid slot, changes one field and wraps it as a wheel of one slot. With a single
    // slot, a ration of 0 already means that every slot has the weight 0.
    const auto with = [&slot](const char* key, Json value) {
        Json changed = slot;
        changed[key] = std::move(value);
        return Json{{"slots", Json::array({changed})}};
    };
    struct Case {
        Json table;
        const char* says;
    };
    const Case cases[] = {
        {Json{{"slots", Json::array()}}, "'slots' is not a list of 1 to 24 slots"},
        {Json{{"slots", Json::array({slot})}, {"freeSpinDuration", "tomorrow"}},
         "'freeSpinDuration' is"},
        {with("ration", 0), "every slot has the weight 0"},
        {with("icon", "missing"), "slot 0 'icon' names"},
        {with("financeValue", -1), "slot 0 'financeValue'"},
    };
    for (const Case& c : cases) {
        SpinRewardTable out;
        EXPECT_THAT(SpinRewardTable::Parse(c.table, out, kKnownSprites).value_or(""),
                    HasSubstr(c.says))
            << c.table.dump();
    }
    SpinRewardTable shipped = SpinRewardTable::Load();
    EXPECT_EQ(shipped.slots.size(), 8u);
    EXPECT_EQ(shipped.freeSpinDuration, "1.00:00:00");
}

}  // namespace
