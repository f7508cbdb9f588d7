/*
 * Starts the game and reads the captured log to check that the start runs once, in its order, and
 * with the music the saved preference asks for. The log is the main evidence: stage lines begin
 * with "GameplayManager " and step lines with "GameplayManager: ". Preferences have to be set
 * before StartGame, because the track is chosen during the start. One test boots the start-up
 * scene instead and steps until the managers report ready.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/ManagerSteps.h"
#include "gameplay/GameplayFixture.h"
#include "platform/engine/PlayerPrefs.h"

namespace GameplayTest {
namespace {

using ::testing::ElementsAre;

class GameplayStart : public GameplayFixture {
  protected:
    // The lines of the gameplay start, from its first message on, that name a stage or a
    // skipped step.
    std::vector<std::string> StartLines() {
        std::vector<std::string> picked;
        bool started = false;
        for (const Line& line : lines_) {
            // Once set, the flag stays set, so lines logged before the first stage are left out.
            started = started || line.message == "GameplayManager Manager";
            // rfind with position 0 matches only at the start of the message. The colon separates
            // a step from a stage.
            if (started && (line.message.rfind("GameplayManager ", 0) == 0 ||
                            line.message.rfind("GameplayManager: ", 0) == 0)) {
                picked.push_back(line.message);
            }
        }
        return picked;
    }
};

TEST_F(GameplayStart, RunsOnceInItsOrder) {
    StartGame();
    EXPECT_TRUE(GameManager::IsGameplayInitialized());
    EXPECT_FALSE(gameplay_->IsInitializing());
    // This call comes before the frames are stepped and the lines counted, so a second start would
    // have time to show up.
    EXPECT_EQ(gameplay_->GameplayControllerAbstract(), Controller());
    (void)gameplay_->LateStart();  // both start paths have run; a third call changes nothing
    StepFrames(5);
    EXPECT_EQ(Count("GameplayManager Manager"), 1);
    const auto lines = StartLines();
    const std::vector<std::string> stages = [&] {
        std::vector<std::string> only;
        // Stage lines are the ones without a colon, so the comparison below isn't disturbed by the
        // steps between them.
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(only),
                     [](const std::string& s) { return s.find(':') == std::string::npos; });
        return only;
    }();
    EXPECT_THAT(stages, ElementsAre("GameplayManager Manager", "GameplayManager Data",
                                    "GameplayManager Element", "GameplayManager UI",
                                    "GameplayManager Async", "GameplayManager Level"));
    const auto before = [&](const std::string& a, const std::string& b) {
        const auto at = [&](const std::string& text) {
            return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        };
        // False when either text is missing, so a step that was left out fails the check instead
        // of passing it.
        return at(a) != lines.end() && at(b) != lines.end() && at(a) < at(b);
    };
    EXPECT_TRUE(before("GameplayManager: SkinManager", "GameplayManager: SpinRewardManager"));
    EXPECT_TRUE(before("GameplayManager: SpinRewardManager", "GameplayManager Data"));
    EXPECT_TRUE(before("GameplayManager: AudioManager", "GameplayManager: EffectManager"));
    EXPECT_TRUE(before("GameplayManager: EffectManager", "GameplayManager UI"));
    EXPECT_TRUE(before("GameplayManager UI", "GameplayManager: UIManager"));
    // Gameplay counts as started only once the effect pools have loaded.
    const auto lineOf = [&](const std::string& text) {
        // Searches the whole log for an exact message, since "Effect Loaded" lacks the prefix that
        // StartLines picks by.
        return std::find_if(lines_.begin(), lines_.end(),
                            [&](const Line& line) { return line.message == text; });
    };
    // Checked first because a missing line would give the end position. The other line is known to
    // exist from the stage list above.
    EXPECT_TRUE(lineOf("Effect Loaded") != lines_.end());
    EXPECT_TRUE(lineOf("Effect Loaded") < lineOf("GameplayManager Level"));
    EXPECT_TRUE(before("GameplayManager Level", "PlayBackgroundMusic(Background)"));
    EXPECT_TRUE(IsMusicPlaying("Background"));
    EXPECT_TRUE(AudioManager::Instance()->IsInitialized());
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
    EXPECT_NE(gameplay_->CreateLevel_TaskProgress(), nullptr);
}

TEST_F(GameplayStart, EveryCallOfALevelsEndReachesItsManager) {
    StartGame();
    WriteLevel(GameplayType::Lotrix, 0);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    gameplay_->StartLevel(true);
    Controller()->WinGame();
    StepFrames(60);
    gameplay_->ClearLevel(true);
    // A call whose manager or interface hook is missing is named in the log.
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
    // Other warnings are allowed; only those that report a skipped call fail the test.
    for (const auto& warning : MessagesOf(Engine::LogType::Warning)) {
        EXPECT_EQ(warning.find("skipped"), std::string::npos) << warning;
    }
}

TEST_F(GameplayStart, TheMusicPreferenceChoosesTheTrackAtStart) {
    // The value 2 selects "Background 1", while a start without this setting plays "Background".
    Engine::PlayerPrefs::SetInt("ABTest_BGM", 2);
    StartGame();
    EXPECT_TRUE(IsMusicPlaying("Background 1"));
    EXPECT_FALSE(IsMusicPlaying("Background"));
}

TEST_F(GameplayStart, NoMusicWhenThePreferenceSaysNone) {
    Engine::PlayerPrefs::SetInt("ABTest_BGM", 0);
    StartGame();
    // The music call still happens, but with an empty track name, and no source becomes active.
    EXPECT_NE(FindLine("PlayBackgroundMusic()"), nullptr);
    EXPECT_EQ(AudioManager::Instance()->audioMixer()->ActiveSources(), 0);
}

TEST_F(GameplayStart, TheStartUpSceneStartsTheGameplayAndCurrencyManagers) {
    BootStartupScene();
    // Stops at the first ready frame and gives up after 60, so a start that hangs fails the checks
    // below instead of looping forever.
    for (int frame = 0; frame < 60 && !GameManager::IsGameplayInitialized(); ++frame) {
        Step();
    }
    ASSERT_NE(GameplayManager::Instance(), nullptr);
    EXPECT_TRUE(GameplayManager::Instance()->IsInitialized());
    EXPECT_TRUE(GameManager::IsGameplayInitialized());
    ASSERT_NE(FinanceManager::Instance(), nullptr);
    EXPECT_TRUE(FinanceManager::Instance()->IsInitialized());
    EXPECT_NE(GameTimeManager::Instance(), nullptr);
    EXPECT_EQ(Count("GameplayManager Manager"), 1);
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace GameplayTest
