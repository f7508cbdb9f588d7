/*
 * Checks the progress record, the deep copy, the two-list dictionary and the stopwatch, largely by
 * comparing JSON text or a log line with a literal. Field names, field order and number format are
 * therefore part of what is tested, so renaming a saved field breaks these tests. SkinRecord gives
 * the deep copy saved fields of different kinds next to one unsaved field.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Threading/TaskProgress.h"
#include "core/Utilities/ObjectsHelper.h"
#include "core/Utilities/SafeValue/SafeInt.h"
#include "core/Utilities/SerializedDictionary.h"
#include "core/Utilities/StopWatch.h"
#include "platform/engine/Json.h"

namespace {

using MyManager::Threading::TaskProgress;
using MyManager::Threading::TaskProgressStatus;
using MyManager::Utilities::StopWatch;
using MyManager::Utilities::ObjectsHelper::ObjectsHelper;
using MyManager::Utilities::ObjectsHelper::SerializedDictionary;

TEST(TaskProgressTest, CreatedAndResetRecordsReadZeroNotDoneNone) {
    const auto progress = TaskProgress::CreateTaskProgress();
    EXPECT_EQ(Engine::Json::ToText(*progress),
              R"({"_percentCompleted":0.0,"_isDone":false,"_taskProgressStatus":0})");
    // Each field leaves its starting value first, so a reset that missed one would show below.
    progress->SetPercentCompleted(1);
    progress->SetIsDone(true);
    progress->SetTaskProgressStatus(TaskProgressStatus::Faulted);
    EXPECT_EQ(Engine::Json::ToText(*progress),
              R"({"_percentCompleted":1.0,"_isDone":true,"_taskProgressStatus":4})");
    progress->ResetProgress();
    EXPECT_EQ(progress->PercentCompleted(), 0.0f);
    EXPECT_FALSE(progress->IsDone());
    EXPECT_EQ(progress->TaskProgressStatus(), TaskProgressStatus::None);
}

struct SkinRecord {
    std::int32_t _id = 0;
    MyManager::Utilities::SafeValue::SafeInt _price;
    std::vector<std::int32_t> _colors;
    int notSaved = 0;
    // notSaved is absent from this list, which is why a copy holds 0 there and not 9.
    LOTRIX_RECORD_FIELDS(_id, _price, _colors)
};

TEST(ObjectsHelperTest, DeepCopyCopiesSavedFieldsIntoNewObjects) {
    auto skin = std::make_shared<SkinRecord>();
    skin->_id = 4;
    skin->_price = 750;
    skin->_colors = {1, 2};
    skin->notSaved = 9;
    const auto copy = ObjectsHelper::CreateDeepCopy(skin);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, skin);
    EXPECT_EQ(Engine::Json::ToText(*copy), Engine::Json::ToText(*skin));
    EXPECT_EQ(copy->notSaved, 0);
    // A copy that shared its vector with the source would make the source's size 3 here.
    copy->_colors.push_back(3);
    copy->_price = 1;
    EXPECT_EQ(skin->_colors.size(), 2u);
    EXPECT_EQ(static_cast<std::int32_t>(skin->_price), 750);
}

TEST(SerializedDictionaryTest, SavesAsTwoListsAndReadsBackPairByPair) {
    SerializedDictionary<std::string, std::int32_t> counts;
    counts["skip"] = 2;
    counts["hint"] = 5;
    // Pairs are written in key order, so "hint" comes first although "skip" was inserted first.
    EXPECT_EQ(Engine::Json::ToText(counts), R"({"_keyData":["hint","skip"],"_valueData":[5,2]})");

    SerializedDictionary<std::string, std::int32_t> back;
    back["stale"] = 1;
    // Reading replaces the old content, so "stale" goes. The pairs are a=1, b=2, a=3: the later
    // "a" wins, and "c" has no value at its index and is dropped without an error.
    ASSERT_EQ(
        Engine::Json::FromText(R"({"_keyData":["a","b","a","c"],"_valueData":[1,2,3]})", back),
        std::nullopt);
    EXPECT_EQ(back, (std::map<std::string, std::int32_t>{{"a", 3}, {"b", 2}}));

    const auto copy = ObjectsHelper::CreateDeepCopy(counts);
    EXPECT_EQ(copy, counts);
}

TEST(StopWatchTest, WritesTheNameAndTheWholeMillisecondsTheActionTook) {
    std::vector<std::string> lines;
    bool ran = false;
    StopWatch::Watch(
        "LoadInventory",
        [&] {
            ran = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        },
        [&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(ran);
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "LoadInventory : ";
    ASSERT_TRUE(lines[0].starts_with(prefix)) << lines[0];
    const auto milliseconds = std::stol(lines[0].substr(prefix.size()));
    // sleep_for waits at least the time given, so 60 is a firm lower bound, while the upper one
    // leaves room for a busy machine.
    EXPECT_GE(milliseconds, 60);
    EXPECT_LT(milliseconds, 5000);
}

}  // namespace
