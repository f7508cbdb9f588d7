/*
 * Checks the path of remote configuration from an HTTP document to the values in force, the
 * "GameRemoteData.bin" file and PlayerPrefs, and back from the file at the next start. Tests that
 * fetch from a server set its address first, call StartRemote, then step frames, because the
 * answer comes from another thread. FileRecord decodes the file without the manager's help, so the
 * state in memory and the state on disk are checked separately. Other tests call the parser, the
 * save, the version comparison or the popup rule directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"

namespace ServicesTest {
namespace {

using MyManager::GameRemote::GameRemoteData;
using MyManager::GameRemote::GameRemoteDataManager;
using MyManager::GameRemote::GameRemoteManager;
using MyManager::Plugin::Cloud::CloudServicesManager;

// The record is a nested object and names only three fields, which lets a test see what becomes of
// omitted ones. "ABTest_BGM" lies outside the record and carries its number as text; it ends up in
// PlayerPrefs as the integer 3.
constexpr const char* kRemoteDocument = R"({
  "Cloud_Remote_Data": {"version": "9.9", "adSetting_level_free": [1, 2], "level_show_rate": [4]},
  "ABTest_BGM": "3"
})";

class RemoteConfig : public ServicesFixture {
  protected:
    // The managers of the remote configuration, started as the start order starts them.
    void StartRemote() {
        // The remote address must be set before this point. LateStart is called by hand, so each
        // manager's start call has returned before the next manager is added.
        Add<GameRemoteDataManager>("GameRemoteDataManager")->LateStart();
        Add<GameRemoteManager>("GameRemoteManager")->LateStart();
        // The pointer goes stale when Restart replaces the runtime, so StartRemote must run again
        // before FetchEnded is used.
        cloud_ = Add<CloudServicesManager>("CloudServicesManager");
        cloud_->LateStart();
    }
    bool FetchEnded() {
        // A result means only that the fetch is over, whether it worked or failed;
        // IsRemoteConfig_Success tells which.
        return StepUntil([this] { return cloud_->IsRemoteConfig_Result(); });
    }
    // The record in "GameRemoteData.bin", read as the file holds it.
    Engine::Json::Value FileRecord() {
        const auto bytes = Engine::ReadWholeFile(folder_ / "GameRemoteData.bin");
        EXPECT_TRUE(bytes.has_value());
        std::string error;
        // The checks here are EXPECT, since ASSERT cannot be used in a function that returns a
        // value. The fallbacks let a missing or unreadable file end as a JSON null with the
        // failure recorded.
        const auto text = MyManager::GameCore::SaveFileCodec::Read(
            bytes.value_or(""), MyManager::GameCore::SaveFileCodec::Payload::PlainText, error);
        EXPECT_TRUE(text.has_value()) << error;
        return Engine::Json::Value::parse(text.value_or("null"));
    }
    void ServeDocument(std::string body) {
        // The body is captured by value because the handler runs on a server thread after this
        // function has returned.
        server_.server().Get("/config", [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        // Start comes before Url: the port is chosen when the server binds, and until then Url
        // would hold port 0.
        server_.Start();
        UseSettings(
            [this](Sdk::ServiceSettings& s) { s.remoteConfigUrl = server_.Url("/config"); });
    }

    TestSupport::LoopbackServer server_;
    CloudServicesManager* cloud_ = nullptr;
};

// The defaults of a new file are not those of a constructed record: adsOffline_inter_show_time is
// 60 here, but 0 in the next test, where a fetched record leaves it out. Fields without a default
// read as null.
TEST_F(RemoteConfig, AFirstStartWithoutAnySourceWritesTheNewFileDefaults) {
    StartRemote();
    ASSERT_TRUE(FetchEnded());
    EXPECT_FALSE(cloud_->IsRemoteConfig_Success());
    const Engine::Json::Value record = FileRecord();
    EXPECT_EQ(record["adSetting_level_free"], Engine::Json::Value::parse("[3,10,25,50,100,150]"));
    EXPECT_EQ(record["adSetting_play_free"], Engine::Json::Value::parse("[2,2,2,2,2]"));
    EXPECT_EQ(record["adsOffline_inter_show_time"], 60);
    EXPECT_TRUE(record["version"].is_null());
    EXPECT_TRUE(record["AdSetting_play_gateplay"].is_null());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Fetch failed for unknown reason"));
}

TEST_F(RemoteConfig, FetchedValuesAreAppliedStoredAndReadBackOffline) {
    ServeDocument(kRemoteDocument);
    // Stored before the start, so that a key missing from the document but already set can be told
    // from one that was never set.
    Engine::PlayerPrefs::SetInt("ABTest", 7);
    StartRemote();
    // Waits for the applied value itself; the end of the fetch alone does not show that the record
    // is in force.
    ASSERT_TRUE(StepUntil([] { return GameRemoteData::Version() == "9.9"; }));
    // A remote record replaces every field: what it omits falls back to construction defaults.
    EXPECT_EQ(GameRemoteData::AdSetting_level_free(), std::vector<int>({1, 2}));
    // An omitted list becomes empty of value and an omitted number 0, not the [2,2,2,2,2] and 60
    // of a new file.
    EXPECT_FALSE(GameRemoteData::AdSetting_play_free().has_value());
    EXPECT_EQ(GameRemoteData::AdsOffline_inter_show_time(), 0);
    EXPECT_EQ(FileRecord()["version"], "9.9");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ABTest_BGM"), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UI_Home_ActiveBt"), 4) << "missing: the default";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ABTest"), 7) << "missing but stored: kept";

    // Next start with the server gone: the stored record stays in force.
    server_.Stop();
    // The server is stopped first, so the second start cannot fetch "9.9" again and must get it
    // from the file.
    Restart();
    StartRemote();
    ASSERT_TRUE(FetchEnded());
    // 120 frames are two seconds of game time, in which a failed fetch could still have
    // overwritten the stored record.
    Step(120);
    EXPECT_EQ(GameRemoteData::Version(), "9.9");
    EXPECT_EQ(GameRemoteData::Level_show_rate(), std::vector<int>({4}));
}

// Untrusted remote text: a document or record that cannot be read changes nothing; single bad
// values are dropped with a warning and the rest is taken.
TEST_F(RemoteConfig, BadRemoteTextKeepsTheLastGoodRecord) {
    struct Case {
        const char* name;
        std::string document;
        std::string warning;
    };
    // The three cases fail at different depths: the whole body is not JSON, the record is a string
    // holding broken JSON, and the record is valid JSON but an array.
    const std::vector<Case> cases = {
        {"garbage body", "<html>oops", "Fetch failed for unknown reason"},
        {"record not JSON", R"({"Cloud_Remote_Data": "{version: 1"})",
         "remote configuration ignored"},
        {"record not an object", R"({"Cloud_Remote_Data": [1, 2]})",
         "remote configuration ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LoopbackServer server;
        // Capturing c by reference works because the server is destroyed, and its thread joined,
        // at the end of each pass while c still lives.
        server.server().Get("/config", [&c](const httplib::Request&, httplib::Response& res) {
            res.set_content(c.document, "application/json");
        });
        server.Start();
        UseSettings([&](Sdk::ServiceSettings& s) { s.remoteConfigUrl = server.Url("/config"); });
        Restart();
        // Two cases expect the same message, so the log is emptied to keep an earlier case from
        // satisfying a later one.
        log_.Clear();
        StartRemote();
        ASSERT_TRUE(FetchEnded());
        Step(150);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Error, c.warning) ||
                    log_.Contains(Engine::LogType::Warning, c.warning));
        // The folder is kept across the cases, so this also shows that no earlier case left a
        // changed record behind.
        EXPECT_EQ(GameRemoteData::AdSetting_level_free(),
                  std::vector<int>({3, 10, 25, 50, 100, 150}));
    }
}

TEST_F(RemoteConfig, WrongKindsAndUnknownKeysAreIgnoredOneByOne) {
    std::string error;
    const auto record = GameRemoteData::FromRemoteText(
        R"({"version": 5, "adsOffline_icon_level": "x", "level_show_rate": [3],
            "adSetting_play_iap": [1, "two"], "bogus": true, "ads_inter_allow_home": false})",
        error);
    // Wrong values do not fail the parse. A field of the wrong kind keeps its construction
    // default, and one wrong element drops its whole list: [1, "two"] leaves no value rather than
    // [1].
    ASSERT_NE(record, nullptr) << error;
    EXPECT_FALSE(record->version.has_value());
    EXPECT_EQ(record->adsOffline_icon_level, 0);
    EXPECT_EQ(record->level_show_rate, std::vector<int>({3}));
    EXPECT_FALSE(record->adSetting_play_iap.has_value());
    EXPECT_FALSE(record->ads_inter_allow_home);
    for (const char* key :
         {"'version'", "'adsOffline_icon_level'", "'adSetting_play_iap'", "'bogus'"}) {
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, key)) << key;
    }
    // Null is the answer when there is no record to read at all: valid JSON that is not an object,
    // or text that breaks off.
    EXPECT_EQ(GameRemoteData::FromRemoteText("[]", error), nullptr);
    EXPECT_EQ(GameRemoteData::FromRemoteText("{", error), nullptr);
}

TEST_F(RemoteConfig, ADamagedFileIsKeptAsideAndReplacedByDefaults) {
    // The bytes must be in place before the manager starts. FileRecord can decode the file
    // afterwards only if the defaults were written over them.
    Engine::WriteFileAtomically(folder_ / "GameRemoteData.bin", "not a save stream");
    Add<GameRemoteDataManager>("GameRemoteDataManager")->LateStart();
    EXPECT_EQ(GameRemoteData::AdsOffline_icon_change_time(), 180);
    EXPECT_EQ(FileRecord()["adsOffline_icon_change_time"], 180);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "GameRemoteData.bin could not be read"));
}

// A failed write says so, and a save asked for while one runs is made right after it.
TEST_F(RemoteConfig, SavesReportFailureAndAreNeverDropped) {
    auto* manager = Add<GameRemoteDataManager>("GameRemoteDataManager");
    manager->LateStart();
    const auto file = folder_ / "GameRemoteData.bin";
    std::filesystem::remove(file);
    // A directory with something in it now holds the file's name, so a file cannot be put there
    // and the save has to fail.
    std::filesystem::create_directories(file / "in-the-way");
    EXPECT_FALSE(manager->SaveData());

    // While the next save fails, the game asks again (from the crash report it logs) after
    // clearing the way; that second save is made once the first has ended.
    GameRemoteData::SetVersion("2.0");
    bool askedAgain = false;
    // The handler runs inside the outer SaveData call, while that save is still in progress. The
    // flag limits it to one further request, and the token keeps the subscription alive until the
    // test ends.
    auto token = Engine::Debug::messageReceived().Subscribe([&](const Engine::LogEntry& entry) {
        if (!askedAgain && entry.message.find("was not saved") != std::string::npos) {
            askedAgain = true;
            std::filesystem::remove_all(file);
            EXPECT_TRUE(manager->SaveData()) << "queued";
        }
    });
    // True although the first write fails: the queued save finds the path cleared and stores "2.0"
    // before this call returns.
    EXPECT_TRUE(manager->SaveData());
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(FileRecord()["version"], "2.0");
}

TEST(GameRemoteVersion, ComparesDottedNumbersAndTrustsWhatDoesNotParse) {
    struct Case {
        const char* app;
        std::optional<std::string> remote;
        bool latest;
    };
    // Parts compare as numbers: 1.2 is older than 1.10 because 2 < 10, although as text "1.10"
    // sorts first. An empty, unreadable or absent remote version counts the app as the latest.
    const std::vector<Case> cases = {
        {"1.2", "1.10", false},    {"1.10", "1.2", true}, {"1.2", "1.2", true},
        {"1.2", "", true},         {"1.2", "abc", true},  {"1.2", std::nullopt, true},
        {"0.1.0", "0.1.1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameRemoteManager::IsLasestVersion(c.app, c.remote), c.latest)
            << c.app << " vs " << c.remote.value_or("(null)");
    }
}

TEST_F(RemoteConfig, RatePopupFollowsTheListedLevelsUntilTheModeIsDone) {
    StartRemote();
    auto* remote = GameRemoteManager::Instance();
    // No address is set, so the level list is the default one: levels 9 and 19 qualify, 10 does
    // not.
    EXPECT_TRUE(remote->CanShowRatePopup(9, true));
    EXPECT_TRUE(remote->CanShowRatePopup(19, true));
    EXPECT_FALSE(remote->CanShowRatePopup(10, true));
    EXPECT_FALSE(remote->CanShowRatePopup(9, false)) << "every level of the mode completed";
    // Without a list no level qualifies, so level 9, accepted above, is now refused.
    GameRemoteData::SetLevel_show_rate(std::nullopt);
    EXPECT_FALSE(remote->CanShowRatePopup(9, true));
}

}  // namespace
}  // namespace ServicesTest
