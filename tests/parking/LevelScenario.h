#pragma once

// The whole game booted headless straight into a parking level ("--level N"), with cars dragged
// by pointer events through the event system, the pointer relay and the touch recogniser, and
// buttons tapped, as a player's finger would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "gameplay/GameplayManager.h"
#include "modes/parking/CarController.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/engine/Transform.h"
#include "platform/host/FrameCapture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/parking/SolutionStep.h"
#include "scenes/StartupScene.h"

namespace ParkingTest {

using namespace Gameplays::Lotrix;

class LevelScenario : public ::testing::Test {
  protected:
    ~LevelScenario() override {
        runtime.reset();
        Engine::Input::Reset();
        Engine::GestureRecognizer::Main().Cancel();
    }

    // Boots the game as "lotrix --headless --level N" would; level 0 opens the player's next
    // level, as "--continue" does.
    void Boot(int levelNumber) {
        Engine::Input::Reset();
        // A fresh data folder, read at start as the game reads it.
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, true});
        // The host's input step: the frame's pointer changes, and the touch recogniser fed.
        runtime->SetInputHook([] {
            Engine::Input::BeginFrame();
            Engine::GestureRecognizer::Main().Feed(Engine::Input::pointerEvents());
        });
        Scenes::StartupSettings settings;
        settings.parkingLevel = levelNumber;
        settings.continueParking = levelNumber == 0;
        Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Scenes::FirstSceneIndex(settings));
        // Start-up, the loading screen, then the level (watchdog: 20 s of frames).
        for (int frame = 0; frame < 1200; ++frame) {
            Step();
            controller = GameplayController_Lotrix::Instance();
            if (controller != nullptr && controller->LevelMap() != nullptr &&
                GameplayController_Lotrix::IsPlaying()) {
                break;
            }
        }
        ASSERT_NE(controller, nullptr);
        map = controller->LevelMap();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(GameplayController_Lotrix::IsPlaying());
        Step(5);
    }
    static MyManager::GameCore::Gameplay::GameplayManager* Gameplay() {
        return MyManager::GameCore::Gameplay::GameplayManager::Instance();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }
    // Where the middle of a car shows on the screen (reference units).
    Engine::Vector2 ScreenOf(int index, int cellsAlong = 0) const {
        const Car car = map->CarControllers()[static_cast<std::size_t>(index)]->Car();
        const Engine::Vector2 cell = map->CellDistance();
        const float middle =
            static_cast<float>(car.length - 1) * 0.5f + static_cast<float>(cellsAlong);
        Engine::Vector3 local = map->GetCarPosition(car);
        if (car.IsHorizontal()) {
            local.x += cell.x * middle;
        } else {
            local.y -= cell.y * middle;
        }
        const Engine::Vector3 world = map->transform()->TransformPoint(local);
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A finger on the car, moved `cells` along its axis (right or down) slowly, then lifted;
    // then `settleFrames` frames for the slide to end.
    void DragCar(int index, int cells, int settleFrames = 40) {
        const Engine::Vector2 from = ScreenOf(index);
        const Engine::Vector2 to = ScreenOf(index, cells);
        const int frames = 30 + 15 * std::abs(cells);
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move, from + (to - from) * t);
            Step();
        }
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, to);
        Step(settleFrames);
    }
    void Slide(int index, int toCell) {
        const Car car = map->CarControllers()[static_cast<std::size_t>(index)]->Car();
        DragCar(index, toCell - car.SlidingCoordinate());
    }
    void Screenshot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(LOTRIX_BUILD_DIR) / "parking";
        std::filesystem::create_directories(folder);
        Engine::FrameCapture::WritePng(folder / name, 540, 960);
    }
    // The shown object `name` (an interface element), or null.
    static Engine::GameObject* Shown(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy() ? object : nullptr;
    }
    static std::string TextOf(const std::string& name) {
        Engine::GameObject* label = Shown(name);
        return label != nullptr ? label->GetComponent<Engine::UI::Text>()->text() : "";
    }
    // A finger's tap on the middle of the shown interface element `name`.
    void Tap(const std::string& name) {
        Engine::GameObject* object = Shown(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        const Engine::Rect rect = object->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        const Engine::Vector2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, middle);
        Step();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, middle);
        Step();
    }
    // Steps until `done` holds (watchdog: 20 s of frames); an advert in the way is closed with
    // its close button once its countdown has run out (a rewarded advert has then paid).
    template <class Done>
    bool StepUntil(Done done) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (done()) {
                return true;
            }
            if (Shown("CloseAdBt") != nullptr && Sdk::AdMediation::SecondsLeft() <= 0.0) {
                Tap("CloseAdBt");
                continue;
            }
            Step();
        }
        return done();
    }
    // Steps until `name` is shown and its panel's opening animation has settled, as a player
    // waits before tapping.
    bool StepUntilShown(const std::string& name) {
        const bool shown = StepUntil([&] { return Shown(name) != nullptr; });
        Step(30);
        return shown && Shown(name) != nullptr;
    }

    // Plays the stored solution from step `from` on, one slide at a time.
    void PlayStoredSolution(std::size_t from = 1) {
        const MapSolution& solution = *map->PreMapSolution();
        for (std::size_t k = from; k < solution.Moves.size() && !map->DoWin(); ++k) {
            auto step = DiffSolutionStep(map->Map(), solution.Moves[k]);
            ASSERT_TRUE(step.has_value());
            Slide(step->carIndex, step->newCar.SlidingCoordinate());
        }
        Step(120);
    }

    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
    GameplayController_Lotrix* controller = nullptr;
    LevelMap* map = nullptr;
};

}  // namespace ParkingTest
