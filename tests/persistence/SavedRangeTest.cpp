#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameSetting/Audio/AudioSettingData.h"
#include "platform/engine/Json.h"
#include "support/LogCapture.h"

// Values in a save beyond what their field can hold, as a meddling player or a damaged write
// leaves them: each comes back to the nearest end of its range, with one warning line naming
// the field, and is written back sound (a volume of 1e300 used to come back as null).
namespace {

using MyManager::GameCore::Gameplay::GameplayLevelData;
using MyManager::GameCore::Gameplay::GameplayLevelResult;
using MyManager::GameSetting::Audio::AudioSettingData;

struct Case {
    std::string name;
    std::string json;
    // Reads the JSON into its record; gives the value read and the record written back.
    std::function<std::pair<double, std::string>(const std::string&)> read;
    double expected;
    std::string written;  // what the saved record holds for the field afterwards
    std::string warning;  // empty when the value was in range
};

template <class Record, class Field>
std::function<std::pair<double, std::string>(const std::string&)> Reading(Field Record::*field) {
    return [field](const std::string& json) {
        Record record;
        EXPECT_FALSE(Engine::Json::FromText(json, record));
        return std::make_pair(static_cast<double>(record.*field), Engine::Json::ToText(record));
    };
}

TEST(SavedRangeTest, OutOfRangeValuesComeBackInRangeWithOneWarningNamingTheField) {
    const auto volume = Reading(&AudioSettingData::_volume_BGM);
    const auto result = Reading(&GameplayLevelData::_result);
    const auto star = Reading(&GameplayLevelData::_star);
    const auto percent = Reading(&GameplayLevelData::_percent);
    const std::vector<Case> cases = {
        {"huge volume", R"({"_volume_BGM":1e300})", volume, 1.0, R"("_volume_BGM":1)",
         "saved _volume_BGM"},
        {"negative volume", R"({"_volume_BGM":-0.5})", volume, 0.0, R"("_volume_BGM":0)",
         "saved _volume_BGM -0.5 is out of its range 0 to 1"},
        {"volume written as null", R"({"_volume_BGM":null})", volume, 1.0, R"("_volume_BGM":1)",
         "saved _volume_BGM nan"},
        {"volume in range", R"({"_volume_BGM":0.4})", volume, 0.4f, R"("_volume_BGM":0.4)", ""},
        {"unknown result", R"({"_level":1,"_result":99})", result, 3.0, R"("_result":3)",
         "saved _result of level 1 99 is out of its range 0 to 3; 3 is used"},
        {"negative stars", R"({"_level":2,"_star":-7})", star, 0.0, R"("_star":0)",
         "saved _star of level 2 -7 is out of its range 0 to 3; 0 is used"},
        {"too many stars", R"({"_level":2,"_star":2147483647})", star, 3.0, R"("_star":3)",
         "saved _star of level 2"},
        {"stars in range", R"({"_level":2,"_star":2})", star, 2.0, R"("_star":2)", ""},
        {"completion past full", R"({"_level":3,"_percent":1e300})", percent, 100.0,
         R"("_percent":100)", "saved _percent of level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        const auto [value, written] = c.read(c.json);
        EXPECT_EQ(value, c.expected);
        EXPECT_THAT(written, ::testing::HasSubstr(c.written));
        const auto warnings = log.MessagesOf(Engine::LogType::Warning);
        if (c.warning.empty()) {
            EXPECT_THAT(warnings, ::testing::IsEmpty());
        } else {
            EXPECT_THAT(warnings, ::testing::ElementsAre(::testing::HasSubstr(c.warning)));
        }
    }
}

}  // namespace
