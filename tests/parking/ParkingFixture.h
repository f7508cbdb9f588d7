/*
 * Runs the parking mode without its scene: the constructor builds the manager tree, steps until
 * start-up is done and selects the mode, and the destructor takes it down again. A test makes a
 * level with MakeLevel, opens it with Play and moves cars with DragCells, which turns cells into
 * world units and hands them to Drag. Drag calls the map's pointer handlers directly and steps the
 * runtime between them, so time moves only when a test or helper steps. Car indexes are places in
 * the map's list of car controllers.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/parking/LevelFile.h"
#include "modes/parking/CarController.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "rules/parking/ParkingSolver.h"
#include "scenes/AdsObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/InterfaceScene.h"
#include "scenes/StartupScene.h"

namespace ParkingTest {

using namespace Gameplays::Lotrix;

// A level made in the test: the board, its solved path, the default layout.
inline LevelFile::Level MakeLevel(std::vector<Car> cars, bool tutorial = false, int width = 6,
                                  int height = 6) {
    LevelFile::Level level;
    level.name = "Level (Test)";
    level.map = Map(width, height, MakeCars(std::move(cars)));
    // The limits below come from the solver. If best is 1, one move earns three stars, up to 3
    // moves two and up to 6 one. A board with no solution gets a best of 0 and no tutorial
    // pointers.
    level.preMapSolution = FindSolutionBFS(level.map);
    const int32_t best = level.preMapSolution ? level.preMapSolution->MoveCount : 0;
    level.bestMove = best;
    level.star1 = best + 2;
    level.star2 = best + 5;
    level.isTutLevel = tutorial;
    if (tutorial && level.preMapSolution) {
        level.tutPointers = LevelFile::TutPointersFor(*level.preMapSolution);
    }
    LevelFile::SetDefaultLayout(level);
    return level;
}

inline Car H(int column, int row, int length = 2) {
    return Car(column, row, length, Orientation::Horizontal);
}
inline Car V(int column, int row, int length = 2) {
    return Car(column, row, length, Orientation::Vertical);
}

// A runtime in a temporary data folder with the parking controller, stepped at 60 Hz.
class ParkingFixture : public ::testing::Test {
  public:
    // The game's managers with the parking mode, started as the game starts them.
    ParkingFixture() {
        // Live records are shared by the whole process, so those of an earlier test are dropped
        // before any manager can find them.
        MyManager::GameCore::LiveSaveRecords::Reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, true});
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        auto* game = root->AddComponent<MyManager::GameManager>();
        // From here to the first Step the tree is only put together. The start order and these
        // switches must be set before the managers start.
        game->_usedGameLoader = false;
        game->_managerStartOrder = &Scenes::GameStartOrder();
        Scenes::AddSaveDataManagers(root);
        Scenes::AddServiceManagers(root);
        Scenes::AddInterface(root, nullptr);
        Scenes::AddAdsManager(root);
        Engine::GameObject::Create("AudioManager", root->transform())
            ->AddComponent<MyManager::GameElement::Audio::AudioManager>()
            ->_openAudioDevice = false;
        auto* core = Engine::GameObject::Create("GameCoreManager", root->transform());
        core->AddComponent<MyManager::GameCore::GameCoreManager>();
        Scenes::AddEconomyManagers(core);
        Engine::GameObject::Create("FinanceManager", core->transform())
            ->AddComponent<MyManager::GameCore::Finance::FinanceManager>();
        Engine::GameObject::Create("GameTimeManager", root->transform())
            ->AddComponent<MyManager::GameCore::GameTime::GameTimeManager>();
        Engine::GameObject* gameplayObject =
            Engine::GameObject::Create("GameplayManager", root->transform());
        gameplay = gameplayObject->AddComponent<MyManager::GameCore::Gameplay::GameplayManager>();
        // Silent music: the start plays the background track.
        auto music = std::make_shared<MyManager::GameElement::Audio::AudioAsset>();
        music->Add("Background", {std::make_shared<Engine::Audio::AudioClip>(
                                      "Background", 48000, std::vector<float>(256, 0.0f)),
                                  Engine::Audio::AudioGroupId::Music, 1.0, 1.0, true});
        gameplay->_bgm_audioAsset = music;
        controller =
            Engine::GameObject::Create("GameplayController_Lotrix", gameplayObject->transform())
                ->AddComponent<GameplayController_Lotrix>();
        // One sprite for each length keeps the choice of sprite predictable in the tests.
        controller->car2s = {"car_2_a"};
        controller->car3s = {"truck_3_a"};
        gameplay->_gameplayControllerAbstracts = {controller};
        // Start-up spreads over several frames. The cap of 20 makes a start that hangs fail at the
        // check below instead of looping for good; the check is an EXPECT because ASSERT cannot be
        // used in a constructor.
        for (int frame = 0; frame < 20 && !gameplay->IsInitialized(); ++frame) {
            Step();
        }
        EXPECT_TRUE(gameplay->IsInitialized());
        gameplay->SetGameplayType(MyManager::GameCore::Gameplay::GameplayType::Lotrix);
        gameplay->UpdateController();
    }
    ~ParkingFixture() override {
        // The runtime goes first, so that nothing done during its shutdown can leave records
        // behind after the reset.
        runtime.reset();
        MyManager::GameCore::LiveSaveRecords::Reset();
    }
    // True from the moment the end sequence begins, so a test need not wait for it to finish.
    bool Ended() const { return gameplay->IsEnding() || gameplay->IsEnded(); }
    int CoinPerGame() const {
        return MyManager::GameCore::Finance::FinanceManager::Instance()->CoinPerGame();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }
    // Long enough for any slide to end.
    void Settle() { Step(120); }

    // The index decides which pack and saved record a win counts for; the board comes from the
    // level given, not from a file. The extra step lets the new level run one frame before the
    // test touches it.
    LevelMap* Play(const LevelFile::Level& level, int32_t index = 0) {
        controller->CreateLevelFrom(level, index);
        gameplay->StartLevel(true);
        Step();
        return controller->LevelMap();
    }

    CarController* CarAt(int index) const {
        return controller->LevelMap()->CarControllers().at(static_cast<std::size_t>(index));
    }
    // The world point over the middle of a car's body.
    Engine::Vector2 Middle(int index) const {
        LevelMap* map = controller->LevelMap();
        const Car& car = CarAt(index)->Car();
        const Engine::Vector2 cell = map->CellDistance();
        // The map's position for a car is the middle of its first cell, so the body's middle lies
        // (length - 1) / 2 cells further: half a cell for length 2, one whole cell for length 3.
        // Rows count downward while world y grows upward, hence the minus for vertical cars.
        const float span = static_cast<float>(car.length - 1);
        Engine::Vector3 local = map->GetCarPosition(car);
        if (car.IsHorizontal()) {
            local.x += cell.x * span * 0.5f;
        } else {
            local.y -= cell.y * span * 0.5f;
        }
        const Engine::Vector3 world = map->transform()->TransformPoint(local);
        return {world.x, world.y};
    }
    // Presses on the car, moves the finger by `by` world units over `seconds`, lifts it.
    void Drag(int index, Engine::Vector2 by, float seconds = 0.5f) {
        LevelMap* map = controller->LevelMap();
        const Engine::Vector2 start = Middle(index);
        map->OnPointerStartDrag(start);
        // Adding 0.5 rounds to the nearest frame: 0.6 seconds gives 36. At least one move is sent,
        // even for a drag of zero seconds.
        const int frames = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f));
        for (int i = 1; i <= frames; ++i) {
            Step();
            // Each point is worked out from the start instead of added up, so the last one is the
            // full distance without gathered rounding error.
            const Engine::Vector2 at = start + by * (static_cast<float>(i) / frames);
            map->OnPointerDrag(CarDrag{at, DirectionOf(by)});
        }
        map->OnPointerEndDrag(CarDrag{start + by, DirectionOf(by)});
    }
    // Drags a car by whole cells (columns for a horizontal car, rows down for a vertical one).
    void DragCells(int index, int cells, float seconds = 0.6f) {
        // Negative cells go left or up. The drag is settled before returning, so callers see the
        // car at rest.
        const Engine::Vector2 cell = controller->LevelMap()->CellDistance();
        const bool horizontal = CarAt(index)->Car().IsHorizontal();
        Drag(index,
             horizontal ? Engine::Vector2{cell.x * cells, 0.0f}
                        : Engine::Vector2{0.0f, -cell.y * cells},
             seconds);
        Settle();
    }
    static DragDirection DirectionOf(Engine::Vector2 v) {
        // A tie counts as horizontal, so (3, 3) is Right, and a zero vector is None. Below this
        // branch y cannot be zero, because its size is greater than that of x.
        if (std::abs(v.x) >= std::abs(v.y)) {
            return v.x > 0   ? DragDirection::Right
                   : v.x < 0 ? DragDirection::Left
                             : DragDirection::None;
        }
        return v.y > 0 ? DragDirection::Up : DragDirection::Down;
    }
    Engine::Vector3 LocalOf(int index) const { return CarAt(index)->transform()->localPosition(); }

    // Declared before the runtime, so the folder exists when the runtime opens it and is removed
    // only after the runtime has gone.
    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
    // Both pointers belong to the object tree and are valid only while the runtime lives.
    GameplayController_Lotrix* controller = nullptr;
    MyManager::GameCore::Gameplay::GameplayManager* gameplay = nullptr;
};

}  // namespace ParkingTest
