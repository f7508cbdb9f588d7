// The main scene reloaded at the moments a player can leave it (in the middle of a drag,
// while the guided hint is solving, during the win animation and after the win), then the next
// level played to the win. The controller and the gameplay manager outlive the scene; nothing of
// the old scene may be reached or called afterwards (run under AddressSanitizer, this also
// shows that nothing dangles or leaks).

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "parking/LevelScenario.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"
#include "scenes/ParkingLevelScene.h"

namespace ParkingTest {
namespace {

class SceneReload : public LevelScenario {
  protected:
    // How many handlers the controller's events have with one main scene open.
    struct Handlers {
        size_t refreshed = 0;
        size_t won = 0;
        size_t message = 0;
        bool operator==(const Handlers&) const = default;
    };
    Handlers HandlersNow() const {
        return {controller->playScreenRefreshed.Count(), controller->gameWon.Count(),
                controller->messageShown.Count()};
    }

    // Loads the main scene again and waits until its level is in play (watchdog: 10 s of
    // frames). The old level must be gone for good, not reachable through the controller.
    void ReloadMainScene() {
        const Engine::Ref<LevelMap> old = map;
        Engine::SceneManager::LoadScene(Scenes::kMainSceneIndex);
        map = nullptr;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            LevelMap* now = controller->LevelMap();
            if (now != nullptr && !old.IsAlive() && GameplayController_Lotrix::IsPlaying()) {
                map = now;
                break;
            }
        }
        ASSERT_NE(map, nullptr) << "the reloaded scene did not open a level";
        EXPECT_FALSE(old.IsAlive());
        Step(5);
    }

    // Plays the stored solution up to its last slide, then drags that slide and steps until
    // `done` holds (watchdog: 10 s of frames).
    template <class Done>
    void PlayToTheLastSlideAndStepUntil(Done done) {
        const MapSolution& solution = *map->PreMapSolution();
        for (std::size_t k = 1; k + 1 < solution.Moves.size(); ++k) {
            auto step = DiffSolutionStep(map->Map(), solution.Moves[k]);
            ASSERT_TRUE(step.has_value());
            Slide(step->carIndex, step->newCar.SlidingCoordinate());
        }
        auto last = DiffSolutionStep(map->Map(), solution.Moves.back());
        ASSERT_TRUE(last.has_value());
        const Car car = map->CarControllers()[static_cast<std::size_t>(last->carIndex)]->Car();
        const Engine::Vector2 from = ScreenOf(last->carIndex);
        const Engine::Vector2 to =
            ScreenOf(last->carIndex, last->newCar.SlidingCoordinate() - car.SlidingCoordinate());
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, from);
        Step();
        for (int i = 1; i <= 30; ++i) {
            const float t = static_cast<float>(i) / 30.0f;
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move, from + (to - from) * t);
            Step();
        }
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, to);
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Step();
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(SceneReload, ReloadsDuringPlayNeverReachTheOldSceneAndTheNextLevelIsWon) {
    Boot(0);  // a new player: level 1
    const Handlers single = HandlersNow();
    ASSERT_GT(single.refreshed, 0u);
    ASSERT_EQ(controller->LevelIndex(), 0);

    {
        SCOPED_TRACE("in the middle of a drag");
        // The first slide of the stored solution (level 1 teaches it), held halfway.
        auto first = DiffSolutionStep(map->Map(), map->PreMapSolution()->Moves[1]);
        ASSERT_TRUE(first.has_value());
        const Car car = map->CarControllers()[static_cast<std::size_t>(first->carIndex)]->Car();
        const int cells = first->newCar.SlidingCoordinate() - car.SlidingCoordinate();
        const Engine::Vector2 from = ScreenOf(first->carIndex);
        const Engine::Vector2 to = ScreenOf(first->carIndex, cells);
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            const float t = 0.05f * static_cast<float>(i);
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move, from + (to - from) * t);
            Step();
        }
        ASSERT_TRUE(map->IsDragging());
        ReloadMainScene();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, from);
        Step(5);
        EXPECT_FALSE(map->IsDragging());
        EXPECT_EQ(map->MovementCount(), 0);
        EXPECT_EQ(HandlersNow(), single) << "the old scene's handlers are still subscribed";
    }
    {
        SCOPED_TRACE("while the guided hint is solving");
        map->Hint();
        ASSERT_TRUE(map->IsHinting());
        ReloadMainScene();
        // Give the old solve time to come back into nothing.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(map->IsHinting());
        EXPECT_FALSE(map->IsHint());
        EXPECT_EQ(HandlersNow(), single);
    }
    {
        SCOPED_TRACE("during the win animation");
        PlayToTheLastSlideAndStepUntil([this] { return map->DoWin(); });
        ReloadMainScene();
        EXPECT_EQ(HandlersNow(), single);
        EXPECT_FALSE(map->DoWin());
        Step(120);  // past the old end sequence's delays
        EXPECT_TRUE(GameplayController_Lotrix::IsPlaying());
        EXPECT_FALSE(Gameplay()->IsEnding() || Gameplay()->IsEnded())
            << "the old level's end sequence ran on into the new level";
    }
    const int before = controller->LevelIndex();
    {
        SCOPED_TRACE("after the win");
        PlayStoredSolution();
        for (int frame = 0; frame < 600 && !Gameplay()->IsEnded(); ++frame) {
            Step();
        }
        ASSERT_TRUE(Gameplay()->IsEnded());
        ReloadMainScene();
        EXPECT_EQ(HandlersNow(), single);
    }
    {
        SCOPED_TRACE("the next level, to the win");
        EXPECT_EQ(controller->LevelIndex(), before + 1);
        EXPECT_EQ(TextOf("Level_TMP"), "Level " + std::to_string(before + 2));
        EXPECT_EQ(TextOf("Difficulty_TMP"),
                  "Difficulty " + std::to_string(controller->LevelMap()->Difficulty()));
        // The pointer relay of the new scene is the registered one: the drags below go through it.
        ASSERT_NE(MyManager::MyListener::Mouse::MyMouseListener::Instance(), nullptr);
        PlayStoredSolution();
        ASSERT_TRUE(Gameplay()->IsEnding() || Gameplay()->IsEnded());
        const auto result = controller->EndGameResultAbstract();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->_isWinGame);
        EXPECT_EQ(result->_level, before + 2);
        ASSERT_TRUE(StepUntilShown("UIWingamePanel"));
        EXPECT_EQ(TextOf("Banner_TMP"), "Best Move!!!");
    }
}

}  // namespace
}  // namespace ParkingTest
