/*
 * Runs the game's managers without a sound device, so that tests can play a water-sort level by
 * tube index. The constructor builds the object tree, steps until the gameplay manager is
 * initialized and selects the water mode. Play then hands a level to the controller and starts it;
 * TubeAt, Tap and PourAndSettle read that level's tubes and so need Play first. Animations and
 * background answers advance only as Step and StepUntil run frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/watersort/WaterLevelFile.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/Tube.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/WaterSortLevelMap.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/engine/Transform.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "scenes/AdsObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/InterfaceScene.h"
#include "scenes/StartupScene.h"

namespace WaterTest {

// A level made in the test: the tubes (the last one the extra tube when `extra`).
inline WaterSort::WaterLevel MakeLevel(std::vector<WaterSort::TubeContents> tubes,
                                       bool extra = false) {
    // Fields not set here keep their defaults, so such a level has no tutorial unless the test
    // adds one.
    WaterSort::WaterLevel level;
    level.name = "Level (Test)";
    level.tubes = std::move(tubes);
    level.extraTube = extra;
    return level;
}

// A runtime in a temporary data folder with the water-sort controller, stepped at 60 Hz.
class WaterFixture : public ::testing::Test {
  public:
    WaterFixture() {
        // These records outlast a single fixture, so they are cleared before the managers start as
        // well as after the runtime is gone.
        MyManager::GameCore::LiveSaveRecords::Reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, true});
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        auto* game = root->AddComponent<MyManager::GameManager>();
        game->_usedGameLoader = false;
        game->_managerStartOrder = &Scenes::GameStartOrder();
        Scenes::AddSaveDataManagers(root);
        Scenes::AddServiceManagers(root);
        Scenes::AddAdsManager(root);
        Scenes::AddInterface(root, nullptr);
        // With no audio device opened, the tests also run on a machine without sound.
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
        // The background music is 256 silent samples at 48 kHz, about 5 ms, so no sound file has
        // to be loaded.
        auto music = std::make_shared<MyManager::GameElement::Audio::AudioAsset>();
        music->Add("Background", {std::make_shared<Engine::Audio::AudioClip>(
                                      "Background", 48000, std::vector<float>(256, 0.0f)),
                                  Engine::Audio::AudioGroupId::Music, 1.0, 1.0, true});
        gameplay->_bgm_audioAsset = music;
        // The water-sort controller sits at its mode's place in the list.
        parkingPlace =
            Engine::GameObject::Create("GameplayController_Lotrix", gameplayObject->transform())
                ->AddComponent<Gameplays::Lotrix::GameplayController_Lotrix>();
        controller =
            Engine::GameObject::Create("GamePlayController_WaterSort", gameplayObject->transform())
                ->AddComponent<GamePlayController_WaterSort>();
        // Filled in before the first frame is stepped, so both controllers are listed when
        // initialization runs.
        gameplay->_gameplayControllerAbstracts = {parkingPlace, controller};
        // Initialization takes a number of frames. The limit of 20 turns a start that hangs into a
        // failed check instead of an endless loop.
        for (int frame = 0; frame < 20 && !gameplay->IsInitialized(); ++frame) {
            Step();
        }
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(gameplay->IsInitialized());
        gameplay->SetGameplayType(MyManager::GameCore::Gameplay::GameplayType::WaterMode);
        gameplay->UpdateController();
    }
    ~WaterFixture() override {
        // The runtime ends first, so nothing in it can touch the records after they are cleared.
        runtime.reset();
        MyManager::GameCore::LiveSaveRecords::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }
    // Steps frames until `done` holds or `seconds` of wall-clock time have passed (for answers
    // that come from a worker thread).
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before each step, so one that already holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            Step();
        }
        return true;
    }
    // The index counts from zero and is the place under which the level's result is recorded. One
    // frame is stepped so that the level is running when the tubes are returned.
    TubeController* Play(const WaterSort::WaterLevel& level, int index = 0) {
        controller->CreateLevelFrom(level, index);
        gameplay->StartLevel(true);
        Step();
        return controller->Tubes();
    }
    // An index outside the level throws instead of reading past the list.
    Tube* TubeAt(int index) const {
        return controller->Tubes()->listTube.at(static_cast<std::size_t>(index));
    }
    // A tap on a tube's glass, as the per-frame step hands it on.
    void Tap(int index) {
        const Tube* tube = TubeAt(index);
        // Aims at the resting place and not the current one, so a lifted tube is hit by the same
        // tap. The point lies 0.4 below startPos, on the glass.
        controller->Tubes()->Tap({tube->startPos.x, tube->startPos.y - 0.4f});
    }
    // Two taps and the whole pour.
    void PourAndSettle(int from, int to) {
        Tap(from);
        Step(20);
        Tap(to);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(StepUntil([this] { return !controller->Tubes()->IsBusy(); }));
    }

    // Declared before the runtime and so destroyed after it: the data folder exists for as long as
    // the game may write to it.
    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
    // The components belong to their game objects. These pointers are not owned and are of no use
    // once the runtime is reset.
    Gameplays::Lotrix::GameplayController_Lotrix* parkingPlace = nullptr;
    GamePlayController_WaterSort* controller = nullptr;
    MyManager::GameCore::Gameplay::GameplayManager* gameplay = nullptr;
};

}  // namespace WaterTest
