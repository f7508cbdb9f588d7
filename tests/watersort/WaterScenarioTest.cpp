// Whole-level runs of the water-sort mode: the game boots headless straight into a level
// ("--mode water --level N") and the tubes are tapped with pointer events through the event
// system, as a player's finger would; the pour animation runs frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/watersort/WaterLevelFile.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/Tube.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/WaterSortLevelMap.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/engine/Transform.h"
#include "platform/host/FrameCapture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"
#include "scenes/StartupScene.h"

namespace WaterTest {
namespace {

using MyManager::GameCore::Gameplay::GameplayLevelResult;
using MyManager::GameCore::Gameplay::GameplayManager;

// What a finished run leaves behind.
struct Outcome {
    // Layers of each tube at the end, in the level's tube order, so two runs can be compared
    // directly.
    std::vector<std::vector<int32_t>> tubes;
    // The -1 in this and the next two fields means the run stopped before the value was read.
    int star = -1;
    int coins = -1;
    int highestLevelIndex = -1;
    bool levelCompleted = false;
    bool saved = false;
    bool tutorialRemembered = false;
    std::vector<std::string> sounds;
};

// Boot starts the game and finds the level's tubes, Pour plays one move through the pointer queue,
// and Shutdown ends the game so that the same test can boot again. PlayLevelOne strings these
// together and copies the results out before the runtime goes.
class WaterScenario : public ::testing::Test {
  protected:
    // Needed for runs that a failed check cuts short before their own Shutdown. A second call does
    // no harm, as resetting an empty optional does nothing.
    ~WaterScenario() override { Shutdown(); }

    void Shutdown() {
        runtime.reset();
        // Input and the gesture recognizer are shared by the whole process, so a press left open
        // here would reach the next game.
        Engine::Input::Reset();
        Engine::GestureRecognizer::Main().Cancel();
    }

    // Boots the game as "lotrix --headless --mode water --level N" would, stepping `frameTime`.
    void Boot(int levelNumber, const std::filesystem::path& data, float frameTime) {
        // Set before the first frame, because Step and both time limits count in this unit.
        step = frameTime;
        Engine::Input::Reset();
        runtime.emplace(Engine::RuntimeOptions{data, false, true});
        // Runs for the frame's input: BeginFrame comes first, so the recognizer is fed the events
        // of the current frame.
        runtime->SetInputHook([] {
            Engine::Input::BeginFrame();
            Engine::GestureRecognizer::Main().Feed(Engine::Input::pointerEvents());
        });
        Scenes::StartupSettings settings;
        settings.waterMode = true;
        settings.waterLevel = levelNumber;
        // The scenes have to be registered before one can be loaded by index.
        Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Scenes::FirstSceneIndex(settings));
        // Start-up, the loading screen, then the level (watchdog: 20 s of play time).
        for (float played = 0; played < 20.0f; played += step) {
            Step();
            controller = GamePlayController_WaterSort::Instance();
            // The controller can exist before its level does, so the loop also waits for the tubes
            // and for play to have begun.
            if (controller != nullptr && controller->Tubes() != nullptr &&
                GamePlayController_WaterSort::IsPlaying()) {
                break;
            }
        }
        // The loop also ends when the time is up, so the pointers are checked before use. A
        // failure returns from Boot only; callers have to ask HasFatalFailure.
        ASSERT_NE(controller, nullptr);
        tubes = controller->Tubes();
        ASSERT_NE(tubes, nullptr);
        Step(5);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(step);
        }
    }
    // Steps until `done` holds; false after `seconds` of play time.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        // The limit is play time, not wall-clock time: 3 s are about 180 frames at 60 Hz and 90 at
        // 30 Hz, however slow the machine is.
        for (float played = 0; played < seconds; played += step) {
            if (done()) {
                return true;
            }
            Step();
        }
        // One last look, since the final step may have been the one that fulfilled the condition.
        return done();
    }
    // Where the middle of a tube's glass shows on the screen (reference units).
    Engine::Vector2 ScreenOf(int index) const {
        const Tube* tube = tubes->listTube.at(static_cast<std::size_t>(index));
        // Uses the resting place, so the point stays the same while the tube is lifted.
        Engine::Vector3 world{tube->startPos.x, tube->startPos.y - 0.4f, 0.0f};
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Tap(int index) {
        const Engine::Vector2 at = ScreenOf(index);
        // Press and release go into separate frames, so one tap takes two frames of play.
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, at);
        Step();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, at);
        Step();
    }
    void Screenshot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(LOTRIX_BUILD_DIR) / "watersort";
        std::filesystem::create_directories(folder);
        Engine::FrameCapture::WritePng(folder / name, 540, 960);
    }
    // One pour by two taps; with `shots`, screenshots of the lifted tube and of the pour in
    // mid-flow.
    void Pour(int from, int to, const std::string& shots = "") {
        Tube* source = tubes->listTube.at(static_cast<std::size_t>(from));
        Tube* target = tubes->listTube.at(static_cast<std::size_t>(to));
        Tap(from);
        // Makes sure the tap really passed through the event system and picked up this tube,
        // before time is spent waiting for the lift.
        ASSERT_EQ(tubes->currentTube, source);
        // The lift is over when the tube is within 0.01 of the point 0.4 above its resting place.
        // Waiting for the position instead of a frame count works at both frame rates.
        ASSERT_TRUE(StepUntil(
            [&] {
                return Engine::Vector2::Distance(Engine::Vector2{source->transform()->position().x,
                                                                 source->transform()->position().y},
                                                 {source->startPos.x, source->startPos.y + 0.4f}) <
                       0.01f;
            },
            2.0f));
        if (!shots.empty()) {
            Screenshot(shots + "_lift.png");
        }
        Tap(to);
        // The release frame of the tap has already been stepped, so the source must be on its way
        // or pouring by now.
        ASSERT_TRUE(source->isMoving || source->IsPourRunning());
        // Ends when the source has arrived and the target is being poured into, which is the
        // moment the second screenshot is timed from.
        ASSERT_TRUE(StepUntil([&] { return !source->isMoving && target->isPoured; }, 3.0f));
        if (!shots.empty()) {
            // A quarter of a second in frames, rounded down: at 30 Hz, 7.5 becomes 7.
            Step(static_cast<int>(0.25f / step));
            Screenshot(shots + "_mid_pour.png");
        }
        // The next move must not begin while a tube is still draining or returning.
        ASSERT_TRUE(StepUntil([&] { return !tubes->IsBusy(); }, 8.0f));
    }

    // Plays level 1 from a fresh data folder with its stored solution, tap by tap.
    Outcome PlayLevelOne(float frameTime, const std::string& shots) {
        // An empty folder means no earlier progress and no earlier save for this run.
        EngineTest::TempFolder data;
        Boot(1, data.path, frameTime);
        Outcome outcome;
        // The ASSERTs in Boot and Pour end only those helpers, so the failure has to be passed on
        // here by returning what has been gathered so far.
        if (HasFatalFailure()) {
            return outcome;
        }
        std::string error;
        // The moves come from the level file itself, so a changed level with a matching solution
        // needs no change here.
        const auto level = WaterSort::ReadWaterLevel(
            *Engine::ReadWholeFile(std::filesystem::path(LOTRIX_ASSETS_DIR) /
                                   "Gameplay/WaterMode/Levels/Level (1).json"),
            "Level (1).json", error);
        EXPECT_TRUE(level) << error;
        if (!level) {
            return outcome;
        }
        // Subscribed before the first tap, so the sound of the first lift is recorded too.
        const Engine::Subscription heard = controller->soundPlayed.Subscribe(
            [&outcome](const std::string& key) { outcome.sounds.push_back(key); });
        const auto core = data.path / "GameCoreData.bin";
        // A missing file gets the earliest possible time, so its first writing also counts as a
        // change.
        const auto before = std::filesystem::exists(core) ? std::filesystem::last_write_time(core)
                                                          : std::filesystem::file_time_type::min();
        for (std::size_t k = 0; k < level->solution.size(); ++k) {
            // Only the first pour is photographed; the others pass an empty name, which Pour takes
            // as no screenshots.
            Pour(level->solution[k].from, level->solution[k].to, k == 0 ? shots : "");
            if (HasFatalFailure()) {
                return outcome;
            }
        }
        auto* gameplay = GameplayManager::Instance();
        // EXPECT is used because this function returns an Outcome, and ASSERT works only in
        // functions that return nothing.
        EXPECT_TRUE(StepUntil([&] { return gameplay->IsEnding() || gameplay->IsEnded(); }, 3.0f));
        // One more second lets the ending go on before the picture is taken and the results are
        // read.
        Step(static_cast<int>(1.0f / step));
        if (!shots.empty()) {
            Screenshot(shots + "_win.png");
        }
        for (const Tube* tube : tubes->listTube) {
            outcome.tubes.push_back(tube->waterList);
        }
        if (const auto result = controller->EndGameResultAbstract()) {
            outcome.star = result->_star;
        }
        outcome.coins = static_cast<int>(
            MyManager::GameCore::Finance::FinanceManager::Instance()->CoinPerGame());
        const auto mode = controller->GameplayModeData();
        outcome.highestLevelIndex = static_cast<int>(mode->_highestLevelIndex);
        // Level 1 has index 0 in the mode's records.
        const auto record = mode->GetLevelData(0);
        outcome.levelCompleted =
            record && record->_result == GameplayLevelResult::Completed && record->_star == 3;
        // The file must exist and carry another time than before the first pour, so a save made
        // during start-up alone does not count.
        outcome.saved =
            std::filesystem::exists(core) && std::filesystem::last_write_time(core) != before;
        // The default of 0 makes a missing key read as not remembered.
        outcome.tutorialRemembered = Engine::PlayerPrefs::GetInt("WaterTut_1", 0) == 1;
        // Everything needed has been copied by now. The game ends here while its data folder still
        // exists, as the folder goes when this function returns.
        Shutdown();
        return outcome;
    }

    // Optional, so that one test can end a game and boot another.
    std::optional<Engine::Runtime> runtime;
    // Found anew by each Boot; after Shutdown this pointer and the next refer to a game that is
    // gone.
    GamePlayController_WaterSort* controller = nullptr;
    TubeController* tubes = nullptr;
    float step = 1.0f / 60.0f;
};

TEST_F(WaterScenario, LevelOneIsSortedByTapsWithThreeStarsAndTheRecordSaved) {
    const Outcome outcome = PlayLevelOne(1.0f / 60.0f, "level1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(outcome.star, 3);
    EXPECT_EQ(outcome.coins, GamePlayController_WaterSort::kCoinPerWin);
    // Index 1 is level 2, which the win has opened.
    EXPECT_EQ(outcome.highestLevelIndex, 1);
    EXPECT_TRUE(outcome.levelCompleted);
    EXPECT_TRUE(outcome.saved);
    EXPECT_TRUE(outcome.tutorialRemembered);
    // Sorted means that each tube is empty or holds four layers of one colour.
    for (const auto& tube : outcome.tubes) {
        EXPECT_TRUE(tube.empty() || WaterSort::IsComplete(tube, 4));
    }
    // The player heard the lift, the pour, a full tube and the win.
    for (const char* sound : {"Tube Up", "Pour", "Tube Full", "Win"}) {
        // Only the presence of each sound is checked, not its order or how often it was played.
        EXPECT_NE(std::find(outcome.sounds.begin(), outcome.sounds.end(), sound),
                  outcome.sounds.end())
            << sound;
    }
}

// Plays the same solution at two step lengths. Movement and pouring have to depend on elapsed time
// and not on the number of frames, or the layers, coins or progress would differ.
TEST_F(WaterScenario, ThirtyFramesASecondEndInTheSameState) {
    const Outcome at60 = PlayLevelOne(1.0f / 60.0f, "");
    ASSERT_FALSE(HasFatalFailure());
    // The second run boots with a data folder of its own, so it cannot profit from progress made
    // in the first.
    const Outcome at30 = PlayLevelOne(1.0f / 30.0f, "level1_30fps");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(at30.tubes, at60.tubes);
    EXPECT_EQ(at30.star, at60.star);
    EXPECT_EQ(at30.coins, at60.coins);
    EXPECT_EQ(at30.highestLevelIndex, at60.highestLevelIndex);
    EXPECT_TRUE(at30.saved);
}

}  // namespace
}  // namespace WaterTest
