/*
 * Runs the core and settings data managers over a real folder and checks what ends up on disk. A
 * typical test puts bytes or an obstacle in the folder, starts a manager with `LateStart`, changes
 * the record through the static accessors, saves, and decodes the file with a separate decoder, so
 * that a fault shared by the game's writer and reader cannot hide. The file has to be in place
 * before the manager starts, because that is when it is loaded or replaced. Tests that need
 * several starts replace `runtime_` over the same folder, which stands for a restart of the game.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "IndependentSaveDecoder.h"
#include "core/CrashLog.h"
#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "core/PlayerNotice.h"
#include "persistence/Cipher/Base64.h"
#include "persistence/Cipher/DeflateCompression.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/SaveFileCodec.h"
#include "persistence/SaveFileEnvelope.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SafeFile.h"

namespace {

namespace fs = std::filesystem;
using CoreTest::GameFixture;
using MyManager::GameManager;
using MyManager::GameCore::GameCoreData;
using MyManager::GameCore::GameCoreDataManager;
using MyManager::GameCore::SaveFileCodec;
using MyManager::GameCore::SaveFileEnvelope;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingDataManager;
using MyManager::Utilities::Cipher::Base64;
using MyManager::Utilities::Cipher::DeflateCompression;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Json = nlohmann::ordered_json;

// Listed in file order: the tests compare with `ElementsAreArray`, so a key that moves fails them
// just as a missing or an extra one does.
const std::vector<std::string> kCoreKeys = {"_gameplayData",     "_profileData", "_financeData",
                                            "_inventoryData",    "_skinData",    "_spinRewardData",
                                            "_offlineRewardData"};
// Also in file order. These keys belong to the uncompressed settings file, the ones above to the
// compressed core file.
const std::vector<std::string> kSettingKeys = {"_game_Version",        "_game_ActiveTime_Count",
                                               "_game_PlayTime_Count", "_game_PlayLevel",
                                               "_audioSettingData",    "_isEnable_Vibration",
                                               "_graphicSettingData",  "_ads_Enable",
                                               "_ads_InterShowCount",  "_ads_RewardedShowCount",
                                               "_user_Free",           "_user_AdsRewarded",
                                               "_user_AdsBlock",       "_user_IAP",
                                               "_rate_Value"};

// The order is that of the file, because `Json` is `ordered_json`; the plain `nlohmann::json`
// would sort the keys and hide a change of order. A null value gives an empty list.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// A missing file gives a marker text instead of an exception, so a comparison with the expected
// bytes fails and shows why.
std::string Slurp(const fs::path& path) {
    return Engine::ReadWholeFile(path).value_or("<missing>");
}

// The JSON a save file holds, read without any of the game's own code.
Json Decoded(const fs::path& path, bool compressed) {
    // `ADD_FAILURE` marks the test as failed but does not stop it, so both failure paths return a
    // null value to the caller. Text that decodes but is not JSON makes `parse` throw, which fails
    // the test as well.
    const auto bytes = Engine::ReadWholeFile(path);
    if (!bytes) {
        ADD_FAILURE() << path << " is missing";
        return {};
    }
    const auto text = TestSaveDecoder::FileText(*bytes, compressed);
    if (!text) {
        ADD_FAILURE() << path << " does not decode";
        return {};
    }
    return Json::parse(*text);
}

// `directory_iterator` promises no order, so callers may rely on the number of copies, or on the
// single copy when there is just one, but not on which comes first.
std::vector<fs::path> AsideCopies(const fs::path& folder, const std::string& file) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Starting `rfind` at position 0 allows a match only at the start of the name, which makes
        // this a prefix test: the save file itself does not match, as it lacks the `.unreadable-`
        // part.
        if (entry.path().filename().string().rfind(file + ".unreadable-", 0) == 0) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

TEST_F(GameFixture, FirstStartWritesBothFilesDuringStartUpWithTheirKeysInOrder) {
    BootStartupScene();
    // The start takes several frames. The limit of 60 turns a start that never finishes into a
    // failed assertion below instead of an endless loop.
    for (int frame = 0; frame < 60 && !GameManager::IsInitialized(); ++frame) {
        Step();
    }
    ASSERT_TRUE(MyManager::GameManager::IsInitialized());

    // Written by the data managers' own first save, before anyone filled the sub-records.
    const Json settings = Decoded(folder_ / "SettingData.bin", false);
    // Every key is written even while its sub-record is still null, so the full list can be
    // checked on the very first file.
    EXPECT_THAT(KeysOf(settings), ElementsAreArray(kSettingKeys));
    EXPECT_EQ(settings["_game_Version"], Engine::Application::version());
    EXPECT_EQ(settings["_game_ActiveTime_Count"], 0);
    EXPECT_TRUE(settings["_audioSettingData"].is_null());
    EXPECT_EQ(settings["_rate_Value"], -1);
    EXPECT_THAT(KeysOf(settings["_ads_Enable"]),
                ElementsAre("_isInitialized", "_value", "_value_Encode", "_value_Key"));
    const Json core = Decoded(folder_ / "GameCoreData.bin", true);
    EXPECT_THAT(KeysOf(core), ElementsAreArray(kCoreKeys));
    for (const auto& key : kCoreKeys) {
        EXPECT_TRUE(core[key].is_null()) << key;
    }

    // The next save point writes what the settings managers created and counted.
    MyManager::GameManager::SaveGameData_Handle();
    // Decoded again because `settings` is a snapshot of the first save. The active time count
    // shows the difference: 0 in that file, 1 here, as the start was counted only after the first
    // write.
    const Json saved = Decoded(folder_ / "SettingData.bin", false);
    EXPECT_EQ(saved["_game_ActiveTime_Count"], 1);
    EXPECT_THAT(KeysOf(saved["_audioSettingData"]),
                ElementsAre("_audio_Quality", "_isEnable_MasterAudio", "_volume_MasterAudio",
                            "_isEnable_BGM", "_volume_BGM", "_isEnable_SFXUI", "_volume_SFXUI",
                            "_isEnable_SFXGameplay", "_volume_SFXGameplay", "_isEnable_VoiceIn",
                            "_volume_VoiceIn", "_isEnable_VoiceOut", "_volume_VoiceOut"));
    EXPECT_THAT(KeysOf(saved["_graphicSettingData"]),
                ElementsAre("_isHDQuality", "_targetFrameRate", "_qualityLevel", "_shadowQuality",
                            "_textureQuality", "_modelQuality", "_effectQuality",
                            "_resolutionDivide", "_isEnable_PostProcessing"));
    // Missing files are the normal case on a first start, so they may leave neither an error
    // message nor a crash log behind.
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
    EXPECT_FALSE(fs::exists(MyManager::CrashLog::FilePath()));
}

// One data manager alone over the fixture's folder, started as the start order would.
class DataManagerTest : public GameFixture {
  protected:
    // No frames are stepped here, so `LateStart` is called by hand. A file meant to be loaded must
    // be put in the folder before this call.
    GameCoreDataManager* StartCore() {
        auto* manager = Engine::GameObject::Create("Core")->AddComponent<GameCoreDataManager>();
        manager->LateStart();
        return manager;
    }
    GameSettingDataManager* StartSettings() {
        auto* manager =
            Engine::GameObject::Create("Settings")->AddComponent<GameSettingDataManager>();
        manager->LateStart();
        return manager;
    }
    // `WriteFileAtomically` gives a value that tests true on failure, hence `ASSERT_FALSE`. The
    // assertion leaves only this helper: after a failed write the calling test still runs on.
    void Put(const std::string& file, const std::string& bytes) {
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / file, bytes));
    }
    fs::path Core() const { return folder_ / "GameCoreData.bin"; }
};

TEST_F(DataManagerTest, ASavedRecordLoadsAsSavedAndTheFileIsLeftAlone) {
    // `_skinData` is left out on purpose. A save during the load would write all seven keys, so
    // the byte comparison below would notice even a rewrite that kept every value.
    const std::string json =
        R"({"_gameplayData":null,"_profileData":{"_version":2},"_financeData":null,)"
        R"("_inventoryData":null,"_spinRewardData":null,"_offlineRewardData":null})";
    Put("GameCoreData.bin", SaveFileCodec::Write(json, SaveFileCodec::Payload::CompressedText));
    const std::string before = Slurp(Core());
    StartCore();
    ASSERT_NE(GameCoreData::ProfileData(), nullptr);
    EXPECT_EQ(GameCoreData::ProfileData()->_version, 2);
    EXPECT_EQ(GameCoreData::GameplayData(), nullptr);
    EXPECT_EQ(GameCoreData::SkinData(), nullptr) << "the missing _skinData key reads back absent";
    EXPECT_EQ(Slurp(Core()), before);
    EXPECT_TRUE(AsideCopies(folder_, "GameCoreData.bin").empty());
}

// Every way a core file can be broken: the game starts with a fresh record that replaces the
// file at once, and the broken file is kept aside byte for byte.
TEST_F(DataManagerTest, BrokenCoreFilesGiveAFreshRecordAndAreKeptAside) {
    // Serves as raw material: the cases below keep a sound beginning of these bytes and damage or
    // cut the rest.
    const std::string valid = SaveFileCodec::Write(
        R"({"_profileData":{"_name":"Ann","_version":3},"_financeData":{"_coin":1234}})",
        SaveFileCodec::Payload::CompressedText);
    struct Case {
        std::string name;
        std::string bytes;
    };
    // The cases break one layer at a time. Those built with `SaveFileEnvelope::Write` have a sound
    // envelope, so the fault is met further in: at Base64, at DEFLATE, at the JSON text or at its
    // root, which must be an object. The explicit length 5 in the hand-made byte strings is needed
    // because a literal with zero bytes would otherwise end at the first of them.
    std::vector<Case> cases = {
        {"empty file", ""},
        {"root not a string",
         valid.substr(0, 17) + std::string("\x05\x01\x00\x00\x00", 5) + std::string(1, '\x0b')},
        {"bad Base64", SaveFileEnvelope::Write("not*base64!")},
        {"bad DEFLATE", SaveFileEnvelope::Write(Base64::Encode("\xff\xfe definitely not deflate"))},
        {"DEFLATE of non-JSON", SaveFileEnvelope::Write(DeflateCompression::Compress("coins: 5"))},
        {"JSON array", SaveFileEnvelope::Write(DeflateCompression::Compress("[1,2,3]"))},
        {"JSON number", SaveFileEnvelope::Write(DeflateCompression::Compress("42"))},
        {"uncompressed JSON", SaveFileEnvelope::Write(R"({"_financeData":{"_coin":1}})")},
        {"huge length prefix",
         valid.substr(0, 22) + std::string("\xff\xff\xff\xff\x07", 5) + "{}" + '\x0b'},
    };
    // One case for each proper prefix, from 0 bytes up to one byte short of the whole. The full
    // length is left out because it would load normally.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) {
        cases.push_back({"truncated at " + std::to_string(cut), valid.substr(0, cut)});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's aside copy and crash log, so that the single copy expected
        // below can only come from this case.
        for (const auto& entry : fs::directory_iterator(folder_)) {
            fs::remove_all(entry.path());
        }
        Put("GameCoreData.bin", c.bytes);
        // A new runtime over the same folder acts as a restart. It comes after `Put`, so the
        // broken file is already there when the manager starts.
        runtime_.reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        StartCore();
        const auto record = GameCoreData::Instance();
        ASSERT_NE(record, nullptr);
        // Comparing the JSON texts covers every saved field at once, so nothing read from the
        // broken file before the fault was found can linger in the record.
        EXPECT_EQ(Engine::Json::ToText(*record), Engine::Json::ToText(GameCoreData{}));
        EXPECT_TRUE(GameCoreDataManager::IsInitialized());
        // The file is decoded without any save being asked for, which shows that the replacement
        // was written by the start itself.
        const Json now = Decoded(Core(), true);
        EXPECT_THAT(KeysOf(now), ElementsAreArray(kCoreKeys));
        const auto aside = AsideCopies(folder_, "GameCoreData.bin");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Slurp(aside[0]), c.bytes);
    }
}

TEST_F(DataManagerTest, ASettingsFileOfTheWrongShapeIsKeptAsideAndReplacedWithDefaults) {
    // Envelope and JSON are both sound here; only the type is wrong, a string where a number
    // belongs. One such field is enough to reject the whole file.
    const std::string broken = SaveFileEnvelope::Write(R"({"_game_ActiveTime_Count":"many"})");
    Put("SettingData.bin", broken);
    StartSettings();
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 0);
    EXPECT_TRUE(GameSettingData::Ads_Enable());
    EXPECT_EQ(GameSettingData::Rate_Value(), -1.0f);
    const auto aside = AsideCopies(folder_, "SettingData.bin");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Slurp(aside[0]), broken);
    EXPECT_EQ(Decoded(folder_ / "SettingData.bin", false)["_game_Version"],
              Engine::Application::version());
    // Reported twice: the read is tried once more before giving up.
    const std::string crashLog = Slurp(MyManager::CrashLog::FilePath());
    EXPECT_NE(crashLog.find("SettingData.bin is unreadable"), std::string::npos);
    EXPECT_NE(crashLog.find("_game_ActiveTime_Count"), std::string::npos);
    // Each report ends in one newline, so two newlines mean the two tries and no other entry in
    // the log.
    EXPECT_EQ(std::count(crashLog.begin(), crashLog.end(), '\n'), 2);
}

// A save that is there but cannot be read is not a damaged one: it stays exactly as it is, the
// game plays on a fresh record held in memory, the player is told, and no save point writes
// over the file until it is gone. Nor may the read block the start or run without end.
TEST_F(DataManagerTest, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    const std::string saved = SaveFileCodec::Write(R"({"_financeData":{"_coin":1234}})",
                                                   SaveFileCodec::Payload::CompressedText);
    // `make` puts the obstacle at the path it is given, because the cases differ in which of the
    // two files they block.
    struct Case {
        std::string name;
        std::string file;
        std::function<void(const fs::path&)> make;
    };
    // Each obstacle defeats a simple read in its own way: a folder has no bytes to give, opening a
    // pipe without a writer blocks, `/dev/zero` never ends, and the last file is one byte over the
    // limit. `resize_file` sets that size without the test having to write the bytes.
    std::vector<Case> cases = {
        {"a folder in its place", "GameCoreData.bin",
         [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a pipe in its place", "SettingData.bin",
         [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to an endless device", "GameCoreData.bin",
         [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"larger than any save", "GameCoreData.bin",
         [](const fs::path& at) {
             std::ofstream(at) << "x";
             fs::resize_file(at, MyManager::GameCore::SaveDataFile::kMaxFileBytes + 1);
         }},
    };
    if (::geteuid() != 0) {  // root reads any file whatever its mode
        // The lambda holds `saved` by reference, which works because `cases` is declared after it
        // and goes out of scope first.
        cases.push_back({"permission denied", "GameCoreData.bin", [&](const fs::path& at) {
                             std::ofstream(at, std::ios::binary) << saved;
                             ::chmod(at.c_str(), 0);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder_)) {
            fs::remove_all(entry.path());
        }
        const fs::path file = folder_ / c.file;
        c.make(file);
        // `symlink_status` looks at the link itself, not at its target, so a link replaced by a
        // regular file shows up as a changed type further down.
        const fs::file_type type = fs::symlink_status(file).type();
        runtime_.reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        // Throws away notices still waiting from an earlier case, so the check below sees just
        // those of this start.
        MyManager::PlayerNotice::TakePending();
        const bool core = c.file == "GameCoreData.bin";
        // Only the manager of the blocked file is started. The settings one is kept in a pointer
        // because `SaveData` is called on the object, while the core save goes through a static
        // function.
        GameSettingDataManager* settings = core ? nullptr : StartSettings();
        if (core) {
            StartCore();
            ASSERT_NE(GameCoreData::Instance(), nullptr);
            EXPECT_EQ(Engine::Json::ToText(*GameCoreData::Instance()),
                      Engine::Json::ToText(GameCoreData{}));
        } else {
            EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 0);
            EXPECT_EQ(GameSettingData::Rate_Value(), -1.0f);
        }
        // `ElementsAre` with one matcher demands exactly one notice, so telling the player twice
        // would fail too.
        EXPECT_THAT(MyManager::PlayerNotice::TakePending(),
                    ElementsAre(::testing::HasSubstr(core ? "Your progress could not be read"
                                                          : "Your settings could not be read")));
        // The save points of the run leave the file as it was.
        if (core) {
            GameCoreDataManager::SaveData_Handle();
        } else {
            // False means the save was refused before any write. A write that was tried and failed
            // gives true instead, as the full disk test below shows.
            EXPECT_FALSE(settings->SaveData());
        }
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_TRUE(AsideCopies(folder_, c.file).empty());
        // The mode has to be restored before the test itself can read the file. This is the one
        // case with real save data in it, so its content is compared as well as its type.
        if (c.name == "permission denied") {
            ::chmod(file.c_str(), 0600);
            EXPECT_EQ(Slurp(file), saved);
        }
        // Once the file is gone there is nothing left to lose, and saving resumes.
        fs::remove_all(file);
        // The same manager goes on without a restart, so the refusal must not be decided once at
        // the start: each save has to look again whether the file is still there.
        if (core) {
            GameCoreDataManager::SaveData_Handle();
        } else {
            EXPECT_TRUE(settings->SaveData());
        }
        // `core` doubles as the compression flag, since only the core file is compressed.
        EXPECT_THAT(KeysOf(Decoded(file, core)), ElementsAreArray(core ? kCoreKeys : kSettingKeys));
    }
}

// A crash log that is no regular file (here a link to an endless device) is replaced by a
// real one; reading it must not exhaust the memory and end the start.
TEST_F(DataManagerTest, ACrashLogThatIsNoFileIsReplacedWhenADamagedSaveIsReported) {
    fs::create_symlink("/dev/zero", MyManager::CrashLog::FilePath());
    // The damaged save is what makes the start write a report, and so brings it to the crash log
    // that is now a link.
    Put("GameCoreData.bin", "damaged");
    StartCore();
    EXPECT_TRUE(GameCoreDataManager::IsInitialized());
    EXPECT_EQ(AsideCopies(folder_, "GameCoreData.bin").size(), 1u);
    // A report written through the link would leave the type at symlink; regular shows that the
    // link itself was replaced.
    EXPECT_EQ(fs::symlink_status(MyManager::CrashLog::FilePath()).type(), fs::file_type::regular);
    EXPECT_NE(Slurp(MyManager::CrashLog::FilePath()).find("GameCoreData.bin is unreadable"),
              std::string::npos);
}

TEST_F(DataManagerTest, OnlyTheNewestUnreadableCopiesAreKept) {
    std::vector<std::string> versions;
    // Each round is a start on a broken file, which moves it aside and writes a fresh one; the
    // next `Put` then breaks that again. Five rounds make five copies, of which the numbers 2, 3
    // and 4 remain.
    for (int i = 0; i < 5; ++i) {
        versions.push_back("broken " + std::to_string(i));
        Put("GameCoreData.bin", versions.back());
        runtime_.reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        StartCore();
    }
    std::vector<std::string> kept;
    // Asks a second `SaveDataFile` of the same name for the copies because its list runs from
    // oldest to newest, an order that `AsideCopies` cannot give.
    MyManager::GameCore::SaveDataFile file("GameCoreData.bin",
                                           SaveFileCodec::Payload::CompressedText);
    for (const auto& copy : file.UnreadableCopies()) {
        kept.push_back(Slurp(copy));
    }
    EXPECT_THAT(kept, ElementsAre("broken 2", "broken 3", "broken 4"));
}

TEST_F(DataManagerTest, OnSavingIsRaisedOncePerSaveBeforeTheWriteAndANestedSaveIsRefused) {
    auto* manager = Engine::GameObject::Create("Core")->AddComponent<GameCoreDataManager>();
    int raised = 0;
    // The handler makes a nested save each time it runs. Were that not refused, it would raise the
    // event again from inside itself and `raised` would run past the 1 and 2 expected below.
    auto token = GameCoreDataManager::OnSaving.Subscribe([&] {
        ++raised;
        EXPECT_TRUE(manager->IsSavingData());
        // What a subscriber stamps here is in the file that follows.
        auto skins = std::make_shared<MyManager::GameCore::Skin::SkinData>();
        skins->_equipSkinIndex = raised;
        GameCoreData::SetSkinData(skins);
        GameCoreDataManager::SaveData_Handle();  // refused: a save is running
    });
    GameCoreDataManager::SaveData_Handle();
    EXPECT_EQ(raised, 0) << "no save before the manager has started";
    manager->LateStart();
    EXPECT_EQ(raised, 1) << "the fresh record is written at once";
    GameCoreDataManager::SaveData_Handle();
    EXPECT_EQ(raised, 2);
    // The second save sets the index to 2 in the handler. Had the file been written before the
    // event, it would still hold the 1 of the first save.
    EXPECT_EQ(Decoded(Core(), true)["_skinData"]["_equipSkinIndex"], 2);
    EXPECT_FALSE(manager->IsSavingData());
}

// Files may grow to `bytes` at most while it lives, as on a full disk (the signal a write past
// the limit would raise is ignored, so the write fails with an error instead).
class FullDisk {
  public:
    // Only the soft limit is lowered. A process may raise that again up to its hard limit without
    // special rights, which the destructor depends on. The signal is ignored first, since its
    // default action ends the process.
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit goes back up before the old signal handling returns,
    // so no write can meet the low limit with the signal active.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }

  private:
    // Both settings belong to the whole process, so the old values are kept here and an object
    // should live no longer than the one save it is meant to break.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(DataManagerTest, AFailedWriteKeepsTheOldFileAndTheRecordIsWrittenAtTheNextSave) {
    auto* manager = StartSettings();
    GameSettingData::SetGame_PlayLevel(5);
    ASSERT_TRUE(manager->SaveData());
    const std::string before = Slurp(folder_ / "SettingData.bin");

    GameSettingData::SetGame_PlayLevel(6);
    {
        // 64 bytes is less than the settings keys alone take up, so the write must fail partway.
        // The limit holds for every file the process writes, the crash log included, which is why
        // that log is checked only after the second failure.
        FullDisk full(64);
        EXPECT_TRUE(manager->SaveData()) << "a write error is logged; the record stays in memory";
    }
    EXPECT_EQ(Slurp(folder_ / "SettingData.bin"), before) << "the old file is untouched";
    EXPECT_THAT(MessagesOf(Engine::LogType::Error),
                ::testing::Contains(::testing::HasSubstr("SettingData.bin was not saved")));
    // The failed write had already begun a file of its own beside the save, and that part must be
    // cleaned up too.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file is left behind";
    }

    // A folder in the file's place makes the final rename fail the same way.
    fs::remove(folder_ / "SettingData.bin");
    // The manager loaded its file before this folder appeared, so the save is not refused as it is
    // when the start finds a folder there; it goes ahead and fails at the end.
    fs::create_directories(folder_ / "SettingData.bin" / "x");
    EXPECT_TRUE(manager->SaveData());
    EXPECT_NE(Slurp(MyManager::CrashLog::FilePath()).find("SettingData.bin was not saved"),
              std::string::npos);
    fs::remove_all(folder_ / "SettingData.bin");

    // Level 6 was set before both failed saves. It has to survive them in memory and reach the
    // disk with the next save, without being set again.
    EXPECT_EQ(GameSettingData::Game_PlayLevel(), 6);
    ASSERT_TRUE(manager->SaveData());
    EXPECT_EQ(Decoded(folder_ / "SettingData.bin", false)["_game_PlayLevel"], 6);
}

TEST_F(DataManagerTest, AFolderThatCannotBeMadeRefusesTheSave) {
    auto* manager = StartSettings();
    // A regular file where a parent folder is needed makes creating `file/sub` impossible, even
    // for root, which a test based on permissions could not promise.
    std::ofstream(folder_ / "file") << "x";
    Engine::Application::SetPersistentDataPath(folder_ / "file" / "sub");
    MyManager::GameCore::SaveDataFile file("SettingData.bin", SaveFileCodec::Payload::PlainText);
    EXPECT_TRUE(file.PrepareFolder().has_value());
    EXPECT_FALSE(manager->SaveData());
    // The refusal must clear the flag as well. If it stayed set, later saves would be turned away
    // as nested ones.
    EXPECT_FALSE(manager->IsSavingData());
    // The data path is shared by the whole application, so it is set back to the fixture's folder
    // before the test ends.
    Engine::Application::SetPersistentDataPath(folder_);
}

TEST_F(DataManagerTest, CoreAccessorsReachTheLiveRecordAndAreHarmlessWithoutIt) {
    // Without a started manager there is no record to hold the value: the setter drops it, and the
    // getter gives null instead of crashing.
    GameCoreData::SetSpinRewardData(
        std::make_shared<MyManager::GameCore::Reward::SpinReward::SpinRewardData>());
    EXPECT_EQ(GameCoreData::Instance(), nullptr);
    EXPECT_EQ(GameCoreData::SpinRewardData(), nullptr);
    StartCore();
    auto spin = std::make_shared<MyManager::GameCore::Reward::SpinReward::SpinRewardData>();
    spin->_version = 7;
    GameCoreData::SetSpinRewardData(spin);
    // Comparing shared pointers tests for the same object, so the record must hold the very one
    // passed in and not a copy of it.
    EXPECT_EQ(GameCoreData::Instance()->_spinRewardData, spin);
    EXPECT_EQ(GameCoreData::SpinRewardData(), spin);
    GameCoreDataManager::SaveData_Handle();
    EXPECT_EQ(Decoded(Core(), true)["_spinRewardData"]["_version"], 7);
}

}  // namespace
