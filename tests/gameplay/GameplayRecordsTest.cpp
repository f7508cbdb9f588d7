/*
 * Checks the saved progress: the key order of its JSON, the records a first start creates, how an
 * existing save is fitted to the current level totals, and what a restart reads back. Starting the
 * game loads or creates the records and edits them in place, so a prepared save must be written
 * before StartGame. A restart is played by saving, destroying the engine and building a new one
 * over the same data folder. After it, values are read from the new managers and not through
 * pointers kept from before.
 */
#include <gmock/gmock.h>

#include "gameplay/GameplayFixture.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Json.h"

namespace GameplayTest {
namespace {

using MyManager::GameCore::GameCoreData;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::GameCore::Gameplay::GameplayData;
using MyManager::GameCore::Gameplay::GameplayLevelData;
using MyManager::GameCore::Gameplay::GameplayModeData;
using ::testing::ElementsAre;

// Keeps the keys in the order the object yields them, so that ElementsAre checks the order as well
// as the names.
std::vector<std::string> KeysOf(const Engine::Json::Value& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Needs no running engine: the records are converted to JSON directly.
TEST(GameplayRecordFormat, KeysAreWrittenInTheSaveFilesOrder) {
    GameplayModeData mode;
    // The level list is optional, so it's given a value first. One record is enough to look at the
    // keys of an entry below.
    mode._gameplayLevelDatas.emplace().push_back(std::make_shared<GameplayLevelData>());
    const auto modeJson = Engine::Json::ToJson(mode);
    EXPECT_THAT(
        KeysOf(modeJson),
        ElementsAre("_totalPlayTime_Count", "_totalRestartTime_Count", "_totalSkipTime_Count",
                    "_totalPlayTime_Ticks", "_levelIndex", "_highestLevelIndex",
                    "_isCompletedAllLevel", "_isNewLevel", "_gameplayLevelDatas"));
    // The index is saved as an object with four keys and not as a plain number, which is also why
    // the tests cast it to int when they read it.
    EXPECT_THAT(KeysOf(modeJson["_levelIndex"]),
                ElementsAre("_isInitialized", "_value", "_value_Encode", "_value_Key"));
    EXPECT_THAT(
        KeysOf(modeJson["_gameplayLevelDatas"][0]),
        ElementsAre("_level", "_playTime_Count", "_restartTime_Count", "_skipTime_Count",
                    "_minPlayTime_Ticks", "_maxPlayTime_Ticks", "_result", "_star", "_percent"));
    EXPECT_THAT(KeysOf(Engine::Json::ToJson(GameplayData{})),
                ElementsAre("_version", "_totalPlayTime_Count", "_totalRestartTime_Count",
                            "_totalPlayTime_Ticks", "_gameplayModeDatas", "_isTutExtraSpear",
                            "_isTutSkinShop", "_dailyPuzzles"));
}

class GameplayRecords : public GameplayFixture {};

TEST_F(GameplayRecords, AFirstStartGivesEveryModeOneRecordPerLevelWithTheFirstOpen) {
    // Each pair names a mode and its number of levels.
    StartGame({{GameplayType::Lotrix, 300}, {GameplayType::WaterMode, 50}});
    auto data = GameplayData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, GameCoreData::Instance()->_gameplayData);  // edited in place
    EXPECT_EQ(data->Version(), gameplay_->_version);
    EXPECT_TRUE(data->_isTutExtraSpear);
    ASSERT_TRUE(data->GameplayModeDatas());
    ASSERT_EQ(data->GameplayModeDatas()->size(), 2u);
    for (const auto& [type, total] :
         {std::pair{GameplayType::Lotrix, 300}, std::pair{GameplayType::WaterMode, 50}}) {
        auto mode = gameplay_->GetGameplayModeData(type);
        // A mode's place in the list is its enum value, and the save relies on that place to find
        // the record again.
        ASSERT_EQ(mode, (*data->GameplayModeDatas())[static_cast<size_t>(type)]);
        ASSERT_EQ(mode->GameplayLevelDatas()->size(), static_cast<size_t>(total));
        for (int i = 0; i < total; ++i) {
            const auto level = mode->GetLevelData(i);
            EXPECT_EQ(level->Level(), i + 1);
            // Only the first level starts open; the others wait for progress.
            EXPECT_EQ(level->Result(),
                      i == 0 ? GameplayLevelResult::Unlock : GameplayLevelResult::Lock);
        }
        EXPECT_TRUE(Controller(type)->IsInitialized());
        EXPECT_EQ(Controller(type)->ModeIndex(), static_cast<int>(type));
    }
}

TEST_F(GameplayRecords, AModeAfterAnEmptyPositionKeepsItsRecordAcrossARestart) {
    StartGame({{GameplayType::Lotrix, 5}, {GameplayType::Challenged2, 5}});
    // Copies the list but shares the records in it, so the change to modes[2] below reaches the
    // live data that is saved.
    auto modes = *GameplayData::Instance()->GameplayModeDatas();
    ASSERT_EQ(modes.size(), 3u);
    // The unused place is filled with null. Without it the third mode would slide to position 1
    // and be read back as another one.
    EXPECT_EQ(modes[1], nullptr);
    EXPECT_EQ(modes[2], Controller(GameplayType::Challenged2)->GameplayModeData());
    modes[2]->SetHighestLevelIndex(4);
    GameManager::SaveGameData_Handle();

    // Cleared before its engine is destroyed, so no stale manager can be used. StartGame then runs
    // again on the new engine.
    gameplay_ = nullptr;
    runtime_.reset();
    runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    StartGame({{GameplayType::Lotrix, 5}, {GameplayType::Challenged2, 5}});
    EXPECT_EQ(static_cast<int>(
                  Controller(GameplayType::Challenged2)->GameplayModeData()->HighestLevelIndex()),
              4);
    EXPECT_EQ(GameplayData::Instance()->GameplayModeDatas()->size(), 3u);
}

TEST_F(GameplayRecords, ASaveWithFewerLevelsIsExtendedAndOneWithMoreIsKept) {
    auto saved = std::make_shared<GameplayData>();
    saved->_version = 99;
    auto shortMode = std::make_shared<GameplayModeData>();
    shortMode->_isCompletedAllLevel = true;
    auto longMode = std::make_shared<GameplayModeData>();
    GameplayModeData::LevelDatas shortLevels;
    // 280 finished levels, 20 fewer than the 300 the game is started with below.
    for (int i = 0; i < 280; ++i) {
        auto level = std::make_shared<GameplayLevelData>();
        level->_level = i + 1;
        level->_result = GameplayLevelResult::Completed;
        level->_star = 2;
        shortLevels.push_back(level);
    }
    shortMode->_gameplayLevelDatas = shortLevels;
    GameplayModeData::LevelDatas longLevels;
    // 320 records for a mode that is started with only 50 levels; none of them sets a result.
    for (int i = 0; i < 320; ++i) {
        longLevels.push_back(std::make_shared<GameplayLevelData>());
    }
    longMode->_gameplayLevelDatas = longLevels;
    saved->_gameplayModeDatas = GameplayData::ModeDatas{shortMode, longMode};
    GameCoreData core;
    core._gameplayData = saved;
    WriteCoreSave(core);

    StartGame({{GameplayType::Lotrix, 300}, {GameplayType::WaterMode, 50}});
    // The three variables are pointed at the live records. Until here they hold the objects the
    // save was written from, which the start doesn't touch.
    saved = GameplayData::Instance();
    EXPECT_EQ(saved, GameCoreData::Instance()->_gameplayData);
    shortMode = (*saved->GameplayModeDatas())[0];
    longMode = (*saved->GameplayModeDatas())[1];
    EXPECT_EQ(saved->_version, 99);  // never lowered
    const auto& levels = *shortMode->GameplayLevelDatas();
    ASSERT_EQ(levels.size(), 300u);
    EXPECT_EQ(levels[279]->Star(), 2);
    EXPECT_EQ(levels[279]->Result(), GameplayLevelResult::Completed);
    // Index 279 is the last saved record and index 280 the first added one. Numbering goes on from
    // there: 281 up to 300.
    EXPECT_EQ(levels[280]->Level(), 281);
    EXPECT_EQ(levels[299]->Level(), 300);
    EXPECT_EQ(levels[299]->Result(), GameplayLevelResult::Lock);
    EXPECT_FALSE(shortMode->IsCompletedAllLevel());  // new levels reopen the mode
    EXPECT_EQ(longMode->GameplayLevelDatas()->size(), 320u);
    // The first level comes out open although the save gave it no result.
    EXPECT_EQ(longMode->GetLevelData(0)->Result(), GameplayLevelResult::Unlock);
}

TEST_F(GameplayRecords, ARestartReadsBackTheProgressAndTheCoinsExactly) {
    StartGame();
    // Wins levels 0 and 1, which puts the highest index at 2. The 60 frames cover the 49 of a win
    // before the level is cleared.
    for (int levelIndex = 0; levelIndex < 2; ++levelIndex) {
        WriteLevel(GameplayType::Lotrix, levelIndex);
        ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, levelIndex));
        gameplay_->StartLevel(true);
        Controller()->WinGame();
        StepFrames(60);
        gameplay_->ClearLevel(false);
    }
    WriteLevel(GameplayType::Lotrix, 2);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 2));
    gameplay_->StartLevel(true);
    // The loss on level 2 opens its record without completing it, so the highest index stays at 2.
    Controller()->LoseGame();
    StepFrames(60);
    auto* finance = FinanceManager::Instance();
    // The balance ends at 1234 - 200 = 1034; the wins before add no coins to it.
    finance->IncreaseFinance(FinanceType::Coin, 1234);
    ASSERT_TRUE(finance->DecreaseFinance(FinanceType::Coin, 200));
    finance->IncreaseFinance(FinanceType::Gem, 7);
    const int playLevel = MyManager::GameSetting::GameSettingData::Game_PlayLevel();
    // The highest index 2 plus one.
    EXPECT_EQ(playLevel, 3);
    GameManager::SaveGameData_Handle();  // a save point

    // A new engine over the same data folder.
    gameplay_ = nullptr;
    runtime_.reset();
    // Done between the two engines, when the old one is gone and the new one doesn't exist yet.
    LiveSaveRecords::Reset();
    runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    StartGame();
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Game_PlayLevel(), playLevel);
    // Two wins and one loss: three started levels, however they ended.
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Game_PlayTime_Count(), 3);

    auto mode = Controller()->GameplayModeData();
    EXPECT_EQ(static_cast<int>(mode->LevelIndex()), 2);
    EXPECT_EQ(static_cast<int>(mode->HighestLevelIndex()), 2);
    EXPECT_EQ(mode->GetLevelData(0)->Result(), GameplayLevelResult::Completed);
    EXPECT_EQ(mode->GetLevelData(1)->Star(), 3);
    EXPECT_EQ(mode->GetLevelData(2)->Result(), GameplayLevelResult::Unlock);
    // Level 3 was not played, and no win reached it, so it's still locked.
    EXPECT_EQ(mode->GetLevelData(3)->Result(), GameplayLevelResult::Lock);
    EXPECT_EQ(GameplayData::Instance()->TotalPlayTime_Count(), 3);
    auto coin = FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin);
    EXPECT_EQ(static_cast<int>(coin->Value()), 1034);
    EXPECT_EQ(coin->DisplayValue(), 1034);
    EXPECT_EQ(
        static_cast<int>(FinanceManager::Instance()->GetFinanceElement(FinanceType::Gem)->Value()),
        7);
}

}  // namespace
}  // namespace GameplayTest
