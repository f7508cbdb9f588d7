/*
 * Checks the rules a mode controller applies to level numbers: which levels exist, which are
 * unlocked, which a random pick may return and where their files lie. Most of these tests use a
 * bare controller and set its fields directly; those that need the manager, a real load or the
 * mixer call StartGame first. Two further tables check analytics names and the choice of music
 * track. Level indexes count from zero, while file names, event names and the reject list count
 * from one, so many of the expected values differ by one from the index passed in.
 */
#include <gmock/gmock.h>

#include <set>

#include "gameplay/GameplayFixture.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Analytics/AnalyticsEvents.h"

namespace GameplayTest {
namespace {

using MyManager::Analytics::AnalyticsEvents;

// A controller on its own, outside any gameplay start: the rules need no manager.
class ControllerRules : public GameplayFixture {
  protected:
    // Unlike the controllers BuildScene makes, this one gets no level builder or level parent and
    // is not entered in the manager's list, so it serves for rule queries and not for building
    // levels.
    TestController* NewController(int totalLevel) {
        auto* controller = Engine::GameObject::Create("Mode")->AddComponent<TestController>();
        controller->_gameplayType = GameplayType::Lotrix;
        controller->_totalLevel = totalLevel;
        return controller;
    }
};

TEST_F(ControllerRules, LevelsExistFromZeroToBelowTheTotal) {
    auto* controller = NewController(30);
    EXPECT_FALSE(controller->IsAvaliableLevel(-1));
    EXPECT_TRUE(controller->IsAvaliableLevel(0));
    EXPECT_TRUE(controller->IsAvaliableLevel(29));
    EXPECT_FALSE(controller->IsAvaliableLevel(30));
}

TEST_F(ControllerRules, UnlockRuleFollowsThePlayLevelOnlyWithTheLockOn) {
    auto* controller = NewController(100);
    struct Case {
        int levelIndex, required;
    };
    // The requirement starts at 10 and rises by 20 for each full block of 20 levels. Index 39 is
    // in the second block, so 10 + 20 * 1 = 30; index 40 opens the third and needs 50.
    for (const Case& c : {Case{0, 10}, Case{19, 10}, Case{20, 30}, Case{39, 30}, Case{40, 50}}) {
        EXPECT_EQ(controller->GetLevelRequire(c.levelIndex), c.required) << c.levelIndex;
    }
    struct Gate {
        bool lockOn;
        int playLevel, levelIndex;
        bool unlocked;
    };
    // The play level must exceed the requirement, not just reach it: index 0 needs 10, so 10 is
    // refused and 11 accepted. With the lock off even index 99 is open at play level 0.
    for (const Gate& g :
         {Gate{true, 10, 0, false}, Gate{true, 11, 0, true}, Gate{true, 30, 20, false},
          Gate{true, 31, 39, true}, Gate{true, 0, 0, false}, Gate{false, 0, 99, true},
          Gate{false, 10, 0, true}}) {
        controller->SetIsEnable_LockParam(g.lockOn);
        LiveSaveRecords::SetGame_PlayLevel(g.playLevel);
        EXPECT_EQ(controller->IsUnlockLevel(g.levelIndex), g.unlocked)
            << "lock " << g.lockOn << " play level " << g.playLevel << " index " << g.levelIndex;
    }
    // A block size of zero must not be used as a divisor. Index 500 then needs the base value of
    // 10, where blocks of 20 would ask for 10 + 20 * 25 = 510.
    controller->_levelUnlockCount_PerUnlockTime = 0;  // one step for every level
    EXPECT_EQ(controller->GetLevelRequire(500), 10);
}

TEST_F(ControllerRules, TheUnlockRuleReachesTheGateThroughTheManagerAfterALoad) {
    // A hundred levels instead of the default ten, so that the indexes 19 and 20 asked about below
    // exist in this mode.
    StartGame({{GameplayType::Lotrix, 100}});
    Controller()->SetIsEnable_LockParam(true);
    EXPECT_FALSE(gameplay_->IsUnlockLevel(GameplayType::Lotrix, 0));
    // The saved progress alone is not what the gate is tested on: the level is created next, and
    // play level 11 then passes the requirement of 10 for index 19 but not the 30 for index 20.
    Controller()->GameplayModeData()->SetHighestLevelIndex(10);
    WriteLevel(GameplayType::Lotrix, 0);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));  // play level 11
    EXPECT_TRUE(gameplay_->IsUnlockLevel(GameplayType::Lotrix, 19));
    EXPECT_FALSE(gameplay_->IsUnlockLevel(GameplayType::Lotrix, 20));
    EXPECT_FALSE(gameplay_->IsUnlockLevel(GameplayType::WaterMode, 0));  // no such mode
}

TEST_F(ControllerRules, RandomPickAvoidsTheCurrentAndRejectedLevelsInRangesAboveFive) {
    struct Case {
        int minIndex, total;
        std::vector<int> reject;
        int current;
        bool mayRepeatCurrent;
    };
    // The first two cases sit on either side of the limit: with five levels the current one may
    // come up again, with six it may not. The last case starts at index 4, which is also the
    // current level, so the lower bound itself is excluded.
    for (const Case& c : {Case{0, 5, {}, 2, true}, Case{0, 6, {}, 2, false},
                          Case{0, 12, {1, 2, 3, 12}, 5, false}, Case{4, 20, {10}, 4, false}}) {
        auto* controller = NewController(c.total);
        controller->_minRandomLevelIndex = c.minIndex;
        controller->_randomLevel_Reject = c.reject;
        controller->CreateLevel(c.current);  // sets the current level (no manager: no file read)
        std::set<int> seen;
        // Up to 14 levels are eligible in a case, so 400 draws make missing one very unlikely, and
        // the fixture's fixed random seed keeps the outcome repeatable.
        for (int draw = 0; draw < 400; ++draw) {
            seen.insert(controller->GetRandomLevelIndex());
        }
        EXPECT_GE(*seen.begin(), c.minIndex);
        EXPECT_LT(*seen.rbegin(), c.total);
        EXPECT_EQ(seen.count(c.current) == 1, c.mayRepeatCurrent) << c.total;
        // Rejected entries are level numbers, so 12 in a mode of 12 levels bars index 11, the last
        // one.
        for (int number : c.reject) {
            EXPECT_EQ(seen.count(number - 1), 0u) << "rejected level " << number;
        }
        // Every other level comes up.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.total - c.minIndex) -
                                   (c.mayRepeatCurrent ? 0 : 1) - c.reject.size());
    }
}

// A pick that redraws until it finds an allowed level would never finish here. The result must
// still be a valid index, even though it is a rejected one, and the log must say so.
TEST_F(ControllerRules, RandomPickWithEveryLevelRejectedReturnsInsteadOfSpinning) {
    auto* controller = NewController(7);
    controller->_randomLevel_Reject = {1, 2, 3, 4, 5, 6, 7};
    const int pick = controller->GetRandomLevelIndex();
    EXPECT_GE(pick, 0);
    EXPECT_LT(pick, 7);
    EXPECT_NE(FindLine("GetRandomLevelIndex: no level left"), nullptr);
}

TEST_F(ControllerRules, LevelFilesAreFoundByModeAndNumberAndTheAlternativeFolder) {
    auto* controller = NewController(30);
    EXPECT_EQ(controller->LevelResourcePath(11), "Gameplay/Lotrix/Levels/Level (12)");
    Engine::PlayerPrefs::SetInt("ABTest_Level", 1);
    EXPECT_EQ(controller->LevelResourcePath(0), "Gameplay/Lotrix 1/Levels/Level (1)");
    // The mode is changed along with the preference, and the path follows both at the time of the
    // call; for this mode and value the folder has no suffix.
    controller->_gameplayType = GameplayType::WaterMode;
    Engine::PlayerPrefs::SetInt("ABTest_Level", 2);
    EXPECT_EQ(controller->LevelResourcePath(0), "Gameplay/WaterMode/Levels/Level (1)");
}

TEST_F(ControllerRules, TheAlternativeLevelFolderIsTheOneLoaded) {
    StartGame();
    Engine::PlayerPrefs::SetInt("ABTest_Level", 1);
    // The file is written only to the alternative folder, so creating the level can succeed only
    // if the preference is followed. The level map flag is what makes the builder attach the map
    // checked below.
    WriteLevel(GameplayType::Lotrix, 0, true, "Lotrix 1");
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    EXPECT_NE(Controller()->LevelMapAbstract(), nullptr);
}

TEST(AnalyticsEventNames, LevelNumbersHaveAtLeastThreeDigits) {
    struct Case {
        int mode, levelIndex;
        bool random;
        const char* name;
    };
    // Padding sets a minimum width and cuts nothing: index 4 becomes 005, while index 1233 becomes
    // 1234 in full.
    for (const Case& c :
         {Case{0, 4, false, "level_0_005"}, Case{0, 9, false, "level_0_010"},
          Case{0, 1233, false, "level_0_1234"}, Case{1, 98, true, "random_level_1_099"},
          Case{0, 999, true, "random_level_0_1000"}}) {
        EXPECT_EQ(AnalyticsEvents::LevelRequested(c.mode, c.levelIndex, c.random), c.name);
    }
    EXPECT_EQ(AnalyticsEvents::BestLevel(0, 6), "best_level_0_007");
    EXPECT_EQ(AnalyticsEvents::BestLevel(0, 119), "best_level_0_120");
    // The sign does not count toward the three digits.
    EXPECT_EQ(AnalyticsEvents::ThreeDigits(-7), "-007");
}

TEST(BackgroundMusic, TheABTestValueChoosesTheTrack) {
    struct Case {
        int value;
        const char* track;
    };
    // From 2 to 4 the track's number is one less than the value, and values outside the known
    // range, such as 7 and -1, fall back to the plain track.
    for (const Case& c :
         {Case{0, ""}, Case{1, "Background"}, Case{2, "Background 1"}, Case{3, "Background 2"},
          Case{4, "Background 3"}, Case{7, "Background"}, Case{-1, "Background"}}) {
        EXPECT_EQ(GameplayManager::BackgroundTrackOf(c.value), c.track) << c.value;
    }
}

}  // namespace
}  // namespace GameplayTest

namespace GameplayTest {
namespace {

TEST_F(ControllerRules, TheModesSoundsPlayThroughTheAudioManager) {
    StartGame();
    auto sounds = TestMusic();
    Controller()->_audioAsset = sounds;
    // The clip is borrowed from the asset, which the local shared pointer keeps alive for the
    // whole test.
    const auto& clip = *sounds->GetAudioClipData("Background 2")->clip;
    Controller()->PlayAudio_("Background 2");
    EXPECT_TRUE(AudioManager::Instance()->audioMixer()->IsClipPlaying(clip));
    // Only the incoming clip is checked; the test says nothing of how long the outgoing one keeps
    // playing during the change.
    Controller()->CrossAudio_("Background 3");
    EXPECT_TRUE(AudioManager::Instance()->audioMixer()->IsClipPlaying(
        *sounds->GetAudioClipData("Background 3")->clip));
    EXPECT_FALSE(GameplayManager::IsPointerOverUIObject());  // no interface in this scene
}

}  // namespace
}  // namespace GameplayTest
