#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "IndependentSaveDecoder.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"

namespace {

namespace fs = std::filesystem;
using MyManager::GameCore::GameCoreData;
using MyManager::GameCore::GameCoreDataManager;
using MyManager::GameCore::Profile::ProfileData;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingDataManager;
using Json = nlohmann::ordered_json;

// The save counter lives in the profile sub-record, whose manager this test does not start, so
// nothing but this test writes it; a few kilobytes of varied text make each write take a while.
std::shared_ptr<ProfileData> RecordFor(std::int32_t n) {
    auto record = std::make_shared<ProfileData>();
    record->_totalActiveTime_Count = n;
    std::mt19937 random(static_cast<unsigned>(n));
    for (int line = 0; line < 200; ++line) {
        record->_name +=
            "move " + std::to_string(random()) + " at " + std::to_string(random() % 100000) + "\n";
    }
    return record;
}

// The child: starts both data managers over `folder` as the game does, reports the counter it
// loaded, then saves forever, reporting each counter once both files hold it. Never returns.
[[noreturn]] void SaveForever(const fs::path& folder, int reportFd) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Runtime runtime({.dataFolder = folder, .loadPreferences = false});
    auto* root = Engine::GameObject::Create("GameManager");
    auto* settings = Engine::GameObject::Create("Settings", root->transform())
                         ->AddComponent<GameSettingDataManager>();
    Engine::GameObject::Create("Core", root->transform())->AddComponent<GameCoreDataManager>();
    settings->LateStart();
    GameCoreDataManager::Instance()->LateStart();
    const auto loaded = GameCoreData::ProfileData();
    std::int32_t n = loaded ? loaded->_totalActiveTime_Count : 0;
    for (;;) {
        if (::write(reportFd, &n, sizeof n) != sizeof n) {
            ::_exit(3);
        }
        ++n;
        GameCoreData::SetProfileData(RecordFor(n));
        GameSettingData::SetAds_InterShowCount(n);
        GameCoreDataManager::SaveData_Handle();
        settings->SaveData();
    }
}

std::vector<std::int32_t> ReadReports(int fd) {
    std::vector<std::int32_t> reports;
    std::int32_t n = 0;
    while (::read(fd, &n, sizeof n) == sizeof n) {
        reports.push_back(n);
    }
    return reports;
}

std::int32_t CounterIn(const fs::path& file, bool compressed, const char* what) {
    const auto bytes = Engine::ReadWholeFile(file);
    if (!bytes) {
        ADD_FAILURE() << file << " is missing";
        return -1;
    }
    const auto text = TestSaveDecoder::FileText(*bytes, compressed);
    if (!text) {
        ADD_FAILURE() << file << " is torn";
        return -1;
    }
    const Json json = Json::parse(*text);
    if (compressed) {
        const Json& record = json["_profileData"];
        if (record.is_null()) {
            return 0;  // the fresh record of the first start
        }
        const auto n = record["_totalActiveTime_Count"].get<std::int32_t>();
        EXPECT_EQ(record["_name"], RecordFor(n)->_name) << what;
        return n;
    }
    return json["_ads_InterShowCount"].get<std::int32_t>();
}

// Kills a saving game at random moments: afterwards each file holds the record of the last
// finished save or of the one that was running, never a torn or a lost one, and the next start
// loads it.
TEST(SaveCrashTest, KilledWhileSavingEveryFileHoldsThePreviousOrTheNewRecord) {
    const fs::path folder =
        fs::temp_directory_path() / ("lotrix-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{folder};
    std::mt19937 random(20261223);
    std::int32_t expected = 0;
    std::int32_t expectedSetting = 0;
    int killedMidSave = 0;
    constexpr int kKills = 200;

    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(folder, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::int32_t loaded = -1;
        ASSERT_EQ(::read(pipeFds[0], &loaded, sizeof loaded), static_cast<ssize_t>(sizeof loaded));
        EXPECT_EQ(loaded, expected) << "the restarted game did not load the saved record";
        // Every other kill waits for one finished save first, so the run saves at least once per
        // two kills however slow the machine is; the rest may still land before the first save.
        if (kill % 2 == 1) {
            std::int32_t first = -1;
            ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
            ASSERT_EQ(first, loaded + 1);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        const std::vector<std::int32_t> reports = ReadReports(pipeFds[0]);
        ::close(pipeFds[0]);
        // What each file held before the save that was running: the last save both files
        // finished, or (when the kill came before one) what they held at the start.
        const bool waited = kill % 2 == 1;
        const bool noSaveFinished = reports.empty() && !waited;
        const std::int32_t done =
            !reports.empty() ? reports.back() : (waited ? loaded + 1 : loaded);
        const std::int32_t settingBefore = noSaveFinished ? expectedSetting : done;

        const std::int32_t core = CounterIn(folder / "GameCoreData.bin", true, "core");
        const std::int32_t setting = CounterIn(folder / "SettingData.bin", false, "settings");
        EXPECT_TRUE(core == done || core == done + 1) << "core " << core << " after " << done;
        EXPECT_TRUE(setting == settingBefore || setting == done + 1)
            << "settings " << setting << " after " << settingBefore;
        EXPECT_LE(setting, core) << "the settings file is written after the core file";
        killedMidSave += core != setting;
        expected = core;
        expectedSetting = setting;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos)
            << "a file was found unreadable after a kill: " << entry.path();
    }
    EXPECT_GE(expected, kKills / 2) << "the child hardly saved at all";
    std::cout << "[          ] " << expected << " saves, " << killedMidSave << " of " << kKills
              << " kills fell between the two files' writes\n";
}

}  // namespace
