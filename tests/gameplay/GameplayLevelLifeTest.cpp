/*
 * Takes levels through creation, start, pause, win or loss, end and clearing, and checks the
 * stages by the manager's six flags, the frames at which log lines appear, and the saved records.
 * StartGame must come first, then a level is created and started, since a win or loss counts only
 * while playing. The result is written at once, but the panel waits for stepped frames: 17 after a
 * loss, 49 after a win. Tests step past those numbers before they move on, unless a pending end
 * sequence is itself under test.
 */
#include <gmock/gmock.h>

#include "gameplay/GameplayFixture.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIParticleSystem.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Other/Effect/Confetti/UIEffectConfetti.h"

namespace GameplayTest {
namespace {

using MyManager::Threading::TaskProgressStatus;
using MyManager::UI::Menu::UILoseGamePanel;
using MyManager::UI::Menu::UIWingamePanel;
using ::testing::ElementsAre;

// The level flags of the gameplay manager, in the order of its state table.
struct Flags {
    // The members share one type and are filled by position, so a new order here still compiles
    // while the constants and FlagsOf below change their meaning. Change them together.
    bool loading, playing, pausing, ending, ended, unloading;
    // Compares the six members at once, so a match with a constant also proves that the other
    // flags are off.
    bool operator==(const Flags&) const = default;
};
// GoogleTest finds this function through the argument's namespace, so it has to stay beside Flags.
// Without it a failed comparison would print the bytes of the struct.
void PrintTo(const Flags& f, std::ostream* os) {
    *os << "loading " << f.loading << " playing " << f.playing << " pausing " << f.pausing
        << " ending " << f.ending << " ended " << f.ended << " unloading " << f.unloading;
}

constexpr Flags kIdle{false, false, false, false, false, false};
constexpr Flags kPlaying{false, true, false, false, false, false};
// Playing stays set during a pause. Code that asks only IsPlaying therefore also gets true for a
// paused level.
constexpr Flags kPaused{false, true, true, false, false, false};
// Playing drops as soon as the end begins, so a further WinGame or LoseGame no longer finds a
// running level.
constexpr Flags kEnding{false, false, false, true, false, false};
constexpr Flags kEnded{false, false, false, false, true, false};

// Returns a snapshot in member order. It doesn't follow the manager, so it's taken again after
// each step.
Flags FlagsOf(const GameplayManager* m) {
    return {m->IsLoading(), m->IsPlaying(), m->IsPausing(),
            m->IsEnding(),  m->IsEnded(),   m->IsUnloading()};
}

class GameplayLevelLife : public GameplayFixture {
  protected:
    // Creates and starts level `levelIndex` of the parking test mode.
    void CreateAndStart(int levelIndex) {
        // The file is written first because CreateLevel returns true even when it finds none. The
        // ASSERT below leaves only this helper on failure; the calling test goes on.
        WriteLevel(GameplayType::Lotrix, levelIndex);
        ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, levelIndex));
        gameplay_->StartLevel(true);
    }
    // Goes through the current controller, so it can be used only after StartGame has set one up.
    std::shared_ptr<MyManager::GameCore::Gameplay::GameplayModeData> Mode() const {
        return Controller()->GameplayModeData();
    }
};

TEST_F(GameplayLevelLife, CreateStartWinWalksTheFlagsAndTheWinPanelComesAfterConfetti) {
    StartGame();
    WriteLevel(GameplayType::Lotrix, 0);
    EXPECT_EQ(FlagsOf(gameplay_), kIdle);

    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    EXPECT_THAT(modeLog_->loadingAtBuild, ElementsAre(true));  // loading while it was built
    EXPECT_EQ(FlagsOf(gameplay_), kIdle);                      // loaded
    const auto& progress = gameplay_->CreateLevel_TaskProgress();
    // No frame has been stepped since CreateLevel, so creation has to finish inside the call.
    EXPECT_TRUE(progress->IsDone());
    EXPECT_FLOAT_EQ(progress->PercentCompleted(), 1.0f);
    EXPECT_EQ(progress->TaskProgressStatus(), TaskProgressStatus::Completed);
    ASSERT_NE(Controller()->LevelMapAbstract(), nullptr);
    EXPECT_TRUE(Controller()->LevelMapAbstract()->Active());
    EXPECT_EQ(Controller()->Level()->transform()->parent(), levelParent_);

    gameplay_->StartLevel(true);
    EXPECT_EQ(FlagsOf(gameplay_), kPlaying);
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Game_PlayTime_Count(), 1);
    gameplay_->PauseLevel();
    EXPECT_EQ(FlagsOf(gameplay_), kPaused);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    gameplay_->ResumeLevel();
    EXPECT_EQ(FlagsOf(gameplay_), kPlaying);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);

    // Taken in the same frame as the win, so the frame numbers below are distances from WinGame.
    const int64_t won = Engine::Time::frameCount();
    Controller()->WinGame();
    EXPECT_EQ(FlagsOf(gameplay_), kEnding);
    EXPECT_EQ(FinanceManager::Instance()->_bonusIndex, 0);  // the bonus moved one step

    // One frame, 0.25 s (16 frames), confetti, 0.5 s (32 frames), the win panel.
    const auto* confetti = MyManager::UI::Other::Effect::Confetti::UIEffectConfetti::Instance();
    ASSERT_NE(confetti, nullptr);
    // One step short of the confetti: 1 + 16 = 17 frames are due, so nothing may be alive after 16
    // and something must be after the next.
    StepFrames(16);
    EXPECT_EQ(confetti->_winGame_PS.Get()->aliveCount(), 0u);
    StepFrames(1);
    EXPECT_GT(confetti->_winGame_PS.Get()->aliveCount(), 0u);
    EXPECT_EQ(Engine::Time::frameCount(), won + 17);
    // 17 + 31 = 48 is the last frame before the panel, and the single step after it reaches 17 +
    // 32 = 49. Checking both sides pins the exact frame.
    StepFrames(31);
    EXPECT_EQ(FlagsOf(gameplay_), kEnding);
    EXPECT_EQ(FrameOf("UIWingamePanel.Setup"), -1);
    StepFrames(1);
    EXPECT_EQ(FlagsOf(gameplay_), kEnded);
    EXPECT_EQ(FrameOf("UIWingamePanel.Setup"), won + 49);
    // No rate popup without remote settings: the interstitial path leads to the win panel.
    EXPECT_EQ(FrameOf("ShowAdWithPanel(UIWingamePanel)"), won + 49);
    EXPECT_EQ(FrameOf("UIRatePopup"), -1);
    EXPECT_EQ(FrameOf("UILoseGamePanel"), -1);
    // ...and it comes on the screen once the screen under it has closed (no interstitial has
    // loaded this early).
    ASSERT_NE(UIWingamePanel::Instance(), nullptr);
    EXPECT_TRUE(StepFramesUntil([] { return UIWingamePanel::Instance()->IsActive(); }));
    // The list must match exactly, so a win that made a further logged call on the mode would fail
    // here.
    EXPECT_THAT(modeLog_->calls,
                ElementsAre("CreateLevel", "StartLevel(true)", "PauseLevel", "ResumeLevel"));
}

// A loss has no confetti and no second wait, so it ends after 1 + 16 = 17 frames, 32 sooner than a
// win.
TEST_F(GameplayLevelLife, CreateStartLoseOpensTheLosePanelAtTheEndOfTheFrameAfterTheDelay) {
    StartGame();
    CreateAndStart(0);
    const int64_t lost = Engine::Time::frameCount();
    Controller()->LoseGame();
    EXPECT_EQ(FlagsOf(gameplay_), kEnding);

    StepFrames(16);
    EXPECT_EQ(FlagsOf(gameplay_), kEnding);
    EXPECT_EQ(FrameOf("UILoseGamePanel.Setup"), -1);
    StepFrames(1);
    EXPECT_EQ(FlagsOf(gameplay_), kEnded);
    const Line* panel = FindLine("UILoseGamePanel.Setup");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frame, lost + 17);
    // The frame number can't tell when within the frame the panel was set up, so the mark on the
    // log line is checked too.
    EXPECT_TRUE(panel->endOfFrame);
    EXPECT_EQ(FrameOf("ShowAdWithPanel(UILoseGamePanel)"), lost + 17);
    EXPECT_EQ(FrameOf("UIEffectConfetti"), -1);
    EXPECT_EQ(FrameOf("UIWingamePanel"), -1);
    ASSERT_NE(UILoseGamePanel::Instance(), nullptr);
    EXPECT_TRUE(StepFramesUntil([] { return UILoseGamePanel::Instance()->IsActive(); }));
}

TEST_F(GameplayLevelLife, WinAndLossWriteTheRecordsAndTheEndResult) {
    StartGame();
    CreateAndStart(0);
    Controller()->LoseGame();
    // Read without stepping a frame: the result exists as soon as LoseGame returns, long before
    // the panel shows it.
    auto loss = Controller()->EndGameResultAbstract();
    ASSERT_NE(loss, nullptr);
    EXPECT_FALSE(loss->IsWinGame());
    EXPECT_EQ(loss->Star(), 0);
    EXPECT_FLOAT_EQ(loss->Percent(), 0.0f);
    EXPECT_EQ(Mode()->GetLevelData(0)->Result(), GameplayLevelResult::Unlock);
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 0);  // a loss leaves the mode as it was
    // A loss leaves the free-skin bar where it was; a counted win fills a fifth of it.
    ASSERT_NE(MyManager::GameCore::Skin::SkinData::Instance(), nullptr);
    EXPECT_FLOAT_EQ(MyManager::GameCore::Skin::SkinData::Instance()->FreeSkinProgress(), 0.0f);
    // 20 frames cover the 17 of a loss, so the sequence is over before the level is cleared.
    StepFrames(20);

    gameplay_->ClearLevel(false);
    CreateAndStart(1);
    // Starting a level doesn't open its record; the loss that follows does. Playing a locked level
    // once is thus enough to unlock it.
    EXPECT_EQ(Mode()->GetLevelData(1)->Result(), GameplayLevelResult::Lock);
    Controller()->LoseGame();
    EXPECT_EQ(Mode()->GetLevelData(1)->Result(), GameplayLevelResult::Unlock);
    StepFrames(20);

    gameplay_->ClearLevel(false);
    CreateAndStart(1);
    Controller()->WinGame();
    auto win = Controller()->EndGameResultAbstract();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->GameplayType(), GameplayType::Lotrix);
    // Level counts from one and LevelIndex from zero, so index 1 is level 2.
    EXPECT_EQ(win->Level(), 2);
    EXPECT_EQ(win->LevelIndex(), 1);
    EXPECT_TRUE(win->IsWinGame());
    EXPECT_FALSE(win->IsRestartGame());
    EXPECT_FALSE(win->IsRandomGame());
    EXPECT_EQ(win->Star(), 3);
    EXPECT_FLOAT_EQ(win->Percent(), 100.0f);
    // Held across the next clear and creation. The last checks see the later loss only if the mode
    // keeps this same record object.
    const auto level = Mode()->GetLevelData(1);
    EXPECT_EQ(level->Result(), GameplayLevelResult::Completed);
    EXPECT_EQ(level->Star(), 3);
    EXPECT_FLOAT_EQ(level->Percent(), 100.0f);
    // The win on index 1 moves both the current and the highest index on to 2.
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 2);
    EXPECT_EQ(static_cast<int>(Mode()->HighestLevelIndex()), 2);
    EXPECT_FLOAT_EQ(MyManager::GameCore::Skin::SkinData::Instance()->FreeSkinProgress(), 0.2f);
    StepFrames(60);

    // Losing a completed level keeps it completed with its stars.
    gameplay_->ClearLevel(false);
    CreateAndStart(1);
    Controller()->LoseGame();
    EXPECT_EQ(level->Result(), GameplayLevelResult::Completed);
    EXPECT_EQ(level->Star(), 3);
    EXPECT_TRUE(Controller()->EndGameResultAbstract()->IsRestartGame());
}

// The rule behind the cases: a win is a replay when wonIndex is below highestBefore. The current
// index becomes wonIndex + 1 either way, and the highest becomes the larger of highestBefore and
// wonIndex + 1.
struct ReplayCase {
    int highestBefore;
    int wonIndex;
    int levelIndexAfter;
    int highestAfter;
    bool isReplay;
};

class ReplayRule : public GameplayLevelLife, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayRule, WinningBelowTheHighestLevelIsAReplayAndKeepsTheHighest) {
    const ReplayCase& c = GetParam();
    StartGame();
    // Set before the level is created and won, because the win is judged against the highest index
    // stored at that time.
    Mode()->SetHighestLevelIndex(c.highestBefore);
    CreateAndStart(c.wonIndex);
    Controller()->WinGame();
    EXPECT_EQ(Controller()->EndGameResultAbstract()->IsRestartGame(), c.isReplay);
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), c.levelIndexAfter);
    EXPECT_EQ(static_cast<int>(Mode()->HighestLevelIndex()), c.highestAfter);
    // Only a first win moves the free-skin progress on.
    EXPECT_FLOAT_EQ(MyManager::GameCore::Skin::SkinData::Instance()->FreeSkinProgress(),
                    c.isReplay ? 0.0f : 0.2f);
}

// The last row is the near edge: with 4 as the highest, winning 3 is a replay although 3 + 1
// equals the highest. Winning 3 with 3 as the highest is a first win and moves it to 4.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayRule,
                         ::testing::Values(ReplayCase{7, 3, 4, 7, true},
                                           ReplayCase{3, 3, 4, 4, false},
                                           ReplayCase{0, 0, 1, 1, false},
                                           ReplayCase{4, 3, 4, 4, true}));

TEST_F(GameplayLevelLife, WinAndLossCountOnlyWhilePlayingAndOncePerLevel) {
    StartGame();
    WriteLevel(GameplayType::Lotrix, 0);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    // Without a running level the call leaves no trace: no result object and no flag.
    Controller()->WinGame();  // loaded, not started
    EXPECT_EQ(Controller()->EndGameResultAbstract(), nullptr);
    EXPECT_EQ(FlagsOf(gameplay_), kIdle);

    gameplay_->StartLevel(false);
    Controller()->WinGame();
    // The first outcome stands. Neither this loss nor the second win may replace the result or
    // move the bonus again.
    Controller()->LoseGame();  // while ending
    Controller()->WinGame();
    EXPECT_TRUE(Controller()->EndGameResultAbstract()->IsWinGame());
    EXPECT_EQ(FinanceManager::Instance()->_bonusIndex, 0);
    StepFrames(60);
    Controller()->LoseGame();  // ended
    EXPECT_TRUE(Controller()->EndGameResultAbstract()->IsWinGame());
    EXPECT_EQ(FlagsOf(gameplay_), kEnded);
    // WinGame and LoseGame ask for a playing level, while EndGame called directly is held back
    // only during a running end sequence. Here that sequence is over, so the bonus moves from 0 to
    // 1.
    gameplay_->EndGame(0.25f);  // a second end after the first is over runs again
    EXPECT_EQ(FinanceManager::Instance()->_bonusIndex, 1);
}

TEST_F(GameplayLevelLife, AnEndWhileTheEndSequenceRunsIsIgnored) {
    StartGame();
    CreateAndStart(0);
    Controller()->WinGame();
    const int64_t won = Engine::Time::frameCount();
    EXPECT_EQ(FinanceManager::Instance()->_bonusIndex, 0);
    StepFrames(10);
    // Straight to the manager, past the controller's own guard: nothing moves again, and the
    // running sequence keeps its timing (no restart with the new delay).
    gameplay_->EndGame(0.0f);
    EXPECT_EQ(FinanceManager::Instance()->_bonusIndex, 0);
    EXPECT_EQ(FlagsOf(gameplay_), kEnding);
    // 10 frames have passed since the win, and 39 more make the usual 49.
    StepFrames(39);
    EXPECT_EQ(FlagsOf(gameplay_), kEnded);
    EXPECT_EQ(FrameOf("UIWingamePanel.Setup"), won + 49);
}

TEST_F(GameplayLevelLife, ClearingUnloadsTheLevelResetsCoinsAndStopsAPendingEndSequence) {
    StartGame();
    CreateAndStart(0);
    // Both amounts start above zero so that the reset by ClearLevel can be seen.
    FinanceManager::Instance()->SetCoinPerGame(50);
    FinanceManager::Instance()->SetCoinInGame(5);
    Controller()->WinGame();
    StepFrames(5);
    // A reference that can be asked whether its object still lives, needed because the controller
    // drops the level on clearing.
    Engine::Ref<Engine::GameObject> level = Controller()->Level();
    // The music is stopped by hand first; otherwise the last music check would pass without
    // ClearLevel starting it.
    AudioManager::StopAudio(music_.get(), "Background");

    gameplay_->ClearLevel(true);
    EXPECT_EQ(FlagsOf(gameplay_), kIdle);
    // Recorded from inside the clearing, as the unloading flag is already down again when
    // ClearLevel returns.
    EXPECT_THAT(modeLog_->unloadingAtClear, ElementsAre(true));
    EXPECT_THAT(modeLog_->calls,
                ElementsAre("CreateLevel", "StartLevel(true)", "UnloadLevel", "ClearLevel"));
    EXPECT_EQ(static_cast<int>(FinanceManager::Instance()->CoinPerGame()), 0);
    EXPECT_EQ(static_cast<int>(FinanceManager::Instance()->CoinInGame()), 0);
    EXPECT_EQ(Controller()->LevelMapAbstract(), nullptr);
    EXPECT_EQ(gameplay_->CreateLevel_TaskProgress()->TaskProgressStatus(),
              TaskProgressStatus::None);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    StepFrames(1);
    EXPECT_FALSE(level.IsAlive());

    // 5 + 1 + 60 = 66 frames since the win, well past 49, so a sequence that was still running
    // would have shown its panel by now.
    StepFrames(60);  // the level was left before its result came up: no panel, still idle
    EXPECT_EQ(FrameOf("UIWingamePanel.Setup"), -1);
    EXPECT_EQ(FlagsOf(gameplay_), kIdle);
    EXPECT_TRUE(IsMusicPlaying("Background"));  // the music starts again

    gameplay_->ClearGameplay();
    EXPECT_EQ(gameplay_->GameplayControllerAbstract(), nullptr);
}

TEST_F(GameplayLevelLife, AMissingLevelOrALevelWithoutMapEndsCreationAsFaulted) {
    StartGame();
    // Taken once before both creations and read after each, so it has to show the outcome of the
    // latest one.
    const auto& progress = gameplay_->CreateLevel_TaskProgress();

    // True means only that a controller took the request. Whether the level was built is told by
    // the progress, here Faulted.
    EXPECT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 4));  // no file
    EXPECT_FALSE(gameplay_->IsLoading());
    EXPECT_TRUE(progress->IsDone());
    EXPECT_EQ(progress->TaskProgressStatus(), TaskProgressStatus::Faulted);
    EXPECT_EQ(Controller()->LevelMapAbstract(), nullptr);
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 0);
    // The name counts from one: index 4 is looked up as Level (5).
    EXPECT_NE(FindLine("(level == null): Gameplay/Lotrix/Levels/Level (5)"), nullptr);

    WriteLevel(GameplayType::Lotrix, 2, /*withMap=*/false);
    EXPECT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 2));
    EXPECT_FALSE(gameplay_->IsLoading());
    EXPECT_EQ(progress->TaskProgressStatus(), TaskProgressStatus::Faulted);
    EXPECT_NE(FindLine("(levelMap == null): levelIndex: 2"), nullptr);
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 0);
    // The level object was made before the map was found missing, so the controller still holds it
    // and clearing has to destroy it.
    Engine::Ref<Engine::GameObject> orphan = Controller()->Level();
    ASSERT_TRUE(orphan.IsAlive());
    gameplay_->ClearLevel(false);  // the object without a map goes too
    StepFrames(1);
    EXPECT_FALSE(orphan.IsAlive());
}

TEST_F(GameplayLevelLife, WithoutAControllerCreationFailsAndStartOnlyMovesFlagsAndTime) {
    StartGame();
    // Switches to a mode that StartGame has set up no controller for. Unlike a missing file, this
    // makes CreateLevel return false.
    gameplay_->SetGameplayType(GameplayType::WaterMode);
    gameplay_->UpdateController();
    EXPECT_FALSE(gameplay_->CreateLevel(GameplayType::WaterMode, 0));
    EXPECT_FALSE(gameplay_->IsLoading());
    EXPECT_EQ(gameplay_->CreateLevel_TaskProgress()->TaskProgressStatus(),
              TaskProgressStatus::Faulted);
    gameplay_->StartLevel(true);
    EXPECT_EQ(FlagsOf(gameplay_), kPlaying);
    EXPECT_NE(FindLine("_gameplayController == null"), nullptr);
    EXPECT_FALSE(gameplay_->IsAvaliableMode(GameplayType::WaterMode));
    EXPECT_FALSE(gameplay_->IsAvaliableMode(GameplayType::None));
    EXPECT_TRUE(gameplay_->IsAvaliableMode(GameplayType::Lotrix));
}

TEST_F(GameplayLevelLife, FocusLossPausesGameTimeOnlyWhilePlaying) {
    StartGame();
    CreateAndStart(0);
    runtime_->SetFocus(false);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // PauseLevel would show kPaused here. Focus loss stops only the time scale, so it needs no
    // ResumeLevel.
    EXPECT_EQ(FlagsOf(gameplay_), kPlaying);  // the level's own flags stay
    runtime_->SetFocus(true);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);

    gameplay_->_isEnable_FocusPause = false;
    runtime_->SetFocus(false);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    runtime_->SetFocus(true);
    // Switched on again before the win, so that the unchanged time below is due to the end
    // sequence and not to this setting.
    gameplay_->_isEnable_FocusPause = true;

    Controller()->WinGame();
    runtime_->SetFocus(false);  // during the end sequence: not playing
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    runtime_->SetFocus(true);
    // The loss of focus took no frame and left the sequence at its 49 frames.
    StepFrames(49);
    EXPECT_TRUE(gameplay_->IsEnded());
}

TEST_F(GameplayLevelLife, ParkingLevelLoadsAreCountedAndSetThePlayLevel) {
    StartGame();
    WriteLevel(GameplayType::Lotrix, 9);
    Mode()->SetHighestLevelIndex(12);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 9));
    // Index 9 is logged as 010, counted from one and padded to three digits.
    EXPECT_NE(FindLine("LogEvent: level_0_010"), nullptr);
    // Comes from the highest index, 12 + 1, and not from the level being loaded.
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Game_PlayLevel(), 13);
    auto data = GameplayManager::GameplayData();
    EXPECT_EQ(data->TotalPlayTime_Count(), 1);
    EXPECT_EQ(data->TotalRestartTime_Count(), 0);
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 9);
    EXPECT_EQ(static_cast<int>(Mode()->HighestLevelIndex()), 12);

    gameplay_->ClearLevel(false);
    // With the mode marked as completed, the same level is logged under a random_ name.
    Mode()->SetIsCompletedAllLevel(true);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 9));
    EXPECT_NE(FindLine("LogEvent: random_level_0_010"), nullptr);
    EXPECT_EQ(data->TotalPlayTime_Count(), 2);
    EXPECT_EQ(data->TotalRestartTime_Count(), 1);

    gameplay_->ClearLevel(false);
    // Play counting doesn't depend on the level being found, unlike the current index, which a
    // failed creation leaves alone.
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 30));  // no file: counted all the same
    EXPECT_EQ(data->TotalPlayTime_Count(), 3);
}

}  // namespace
}  // namespace GameplayTest

namespace GameplayTest {
namespace {

// Uses the map component alone, without StartGame or a controller. Its load returns a pending task
// that needs one stepped frame.
TEST_F(GameplayFixture, ALevelMapsOwnLoadFinishesOnTheNextFrame) {
    auto* map = Engine::GameObject::Create("Level")->AddComponent<TestLevelMap>();
    auto progress = MyManager::Threading::TaskProgress::CreateTaskProgress();
    Engine::Task<bool> loaded = map->LoadLevel(progress);
    EXPECT_FALSE(loaded.IsCompleted());
    EXPECT_FALSE(progress->IsDone());
    StepFrames(1);
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_TRUE(loaded.Result());
    EXPECT_TRUE(progress->IsDone());
    EXPECT_FLOAT_EQ(progress->PercentCompleted(), 1.0f);
    EXPECT_EQ(progress->TaskProgressStatus(), MyManager::Threading::TaskProgressStatus::Completed);

    map->SetActive(false);  // an inactive level cannot load
    EXPECT_FALSE(map->Active());
    // The refusal is known at once: the task is complete with false before a frame is stepped.
    Engine::Task<bool> refused = map->LoadLevel(progress);
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());
}

}  // namespace
}  // namespace GameplayTest
