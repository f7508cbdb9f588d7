#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/Abstract/GameplayLevelBuilder.h"
#include "gameplay/Abstract/GameplayLevelMapAbstract.h"
#include "gameplay/GameplayManager.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "persistence/SaveFileCodec.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "scenes/GameStartOrder.h"
#include "scenes/StartupScene.h"
#include "support/GameManagerTree.h"

namespace GameplayTest {

using MyManager::GameManager;
using MyManager::GameCore::LiveSaveRecords;
using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Gameplay::GameplayLevelResult;
using MyManager::GameCore::Gameplay::GameplayManager;
using MyManager::GameCore::Gameplay::GameplayType;
using MyManager::GameCore::Gameplay::Abstract::GameplayControllerAbstract;
using MyManager::GameCore::Gameplay::Abstract::GameplayLevelBuilder;
using MyManager::GameCore::Gameplay::Abstract::GameplayLevelMapAbstract;
using MyManager::GameCore::GameTime::GameTimeManager;
using MyManager::GameElement::Audio::AudioAsset;
using MyManager::GameElement::Audio::AudioManager;

// A frame step that binary fractions hold exactly, so 0.25 s is 16 frames and 0.5 s is 32.
inline constexpr float kFrame = 1.0f / 64.0f;

// What the test mode's levels saw and were asked to do.
struct TestModeLog {
    std::vector<std::string> calls;      // level-map calls, in order
    std::vector<bool> loadingAtBuild;    // the manager's IsLoading while each level was built
    std::vector<bool> unloadingAtClear;  // the manager's IsUnloading inside ClearLevel
};

// A level map that records what it is asked.
class TestLevelMap : public GameplayLevelMapAbstract {
  public:
    std::shared_ptr<TestModeLog> log;
    void CreateLevel() override {
        log->calls.push_back("CreateLevel");
        GameplayLevelMapAbstract::CreateLevel();
    }
    void ClearLevel() override {
        log->calls.push_back("ClearLevel");
        log->unloadingAtClear.push_back(GameplayManager::Instance()->IsUnloading());
        GameplayLevelMapAbstract::ClearLevel();
    }
    void UnloadLevel() override { log->calls.push_back("UnloadLevel"); }
    void StartLevel(bool playImmediately) override {
        log->calls.push_back(playImmediately ? "StartLevel(true)" : "StartLevel(false)");
    }
    void PauseLevel() override { log->calls.push_back("PauseLevel"); }
    void ResumeLevel() override { log->calls.push_back("ResumeLevel"); }
};

// The test mode's level builder: a level file {"map": true} becomes an inactive object with a
// level map; {"map": false} an object without one.
class TestLevelBuilder : public GameplayLevelBuilder {
  public:
    explicit TestLevelBuilder(std::shared_ptr<TestModeLog> log) : log_(std::move(log)) {}
    Engine::GameObject* BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                   Engine::Transform* parent) const override {
        log_->loadingAtBuild.push_back(GameplayManager::Instance()->IsLoading());
        auto* level =
            Engine::GameObject::Create("Level (" + std::to_string(levelIndex + 1) + ")", parent);
        level->SetActive(false);
        if (levelFile.value("map", true)) {
            level->AddComponent<TestLevelMap>()->log = log_;
        }
        return level;
    }

  private:
    std::shared_ptr<TestModeLog> log_;
};

// A mode that uses the controller base as it stands.
class TestController : public GameplayControllerAbstract {};

struct ModeSetup {
    GameplayType type = GameplayType::Lotrix;
    int totalLevel = 10;
};

// A fresh engine and data folder, a level folder of its own, and a scene holding the game
// manager, the core and currency managers, game time and the gameplay manager with test modes.
class GameplayFixture : public CoreTest::GameFixture {
  protected:
    GameplayFixture() : assets_(folder_ / "assets") {
        LiveSaveRecords::Reset();
        FinanceManager::SetCollectEffect({});
        Engine::Resources::SetRoot(assets_);
        // The game's own skin and wheel tables beside the test's levels.
        std::filesystem::create_directories(assets_);
        std::filesystem::copy(std::filesystem::path(LOTRIX_ASSETS_DIR) / "Economy",
                              assets_ / "Economy", std::filesystem::copy_options::recursive);
        Engine::Random::InitState(7);
        modeLog_ = std::make_shared<TestModeLog>();
        frameLog_ = Engine::Debug::messageReceived().Subscribe([this](const Engine::LogEntry& e) {
            const Engine::Runtime* runtime = Engine::Runtime::Current();
            lines_.push_back({e.message, runtime ? runtime->frameCount() : -1,
                              runtime != nullptr && runtime->inEndOfFrameStep()});
        });
    }
    ~GameplayFixture() override {
        frameLog_ = {};
        Engine::Resources::ClearCache();
        Engine::Resources::SetRoot({});
        LiveSaveRecords::Reset();
    }

    // Writes the level file of `levelIndex` for a mode.
    void WriteLevel(GameplayType type, int levelIndex, bool withMap = true,
                    const std::string& modeFolder = "") {
        const std::string mode =
            modeFolder.empty() ? MyManager::GameCore::Gameplay::GameplayTypeName(type) : modeFolder;
        const auto folder = assets_ / "Gameplay" / mode / "Levels";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("Level (" + std::to_string(levelIndex + 1) + ").json"))
            << nlohmann::json{{"map", withMap}}.dump();
    }

    // A save file as the core data manager writes it, for the next start to load.
    void WriteCoreSave(const MyManager::GameCore::GameCoreData& record) {
        using MyManager::GameCore::SaveFileCodec;
        const std::string bytes = SaveFileCodec::Write(Engine::Json::ToText(record),
                                                       SaveFileCodec::Payload::CompressedText);
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "GameCoreData.bin", bytes));
    }

    // Music loops of a few samples under the game's track names.
    static std::shared_ptr<AudioAsset> TestMusic() {
        auto asset = std::make_shared<AudioAsset>();
        for (const char* name : {"Background", "Background 1", "Background 2", "Background 3"}) {
            asset->Add(name, {std::make_shared<Engine::Audio::AudioClip>(
                                  name, 48000, std::vector<float>(256, 0.0f)),
                              Engine::Audio::AudioGroupId::Music, 1.0, 1.0, true});
        }
        return asset;
    }

    // Whether the music track `name` of the test music is playing.
    bool IsMusicPlaying(const std::string& name) const {
        const auto* data = music_->GetAudioClipData(name);
        return data != nullptr && AudioManager::Instance() != nullptr &&
               AudioManager::Instance()->audioMixer()->IsClipPlaying(*data->clip);
    }

    // Builds the scene; the game starts by itself over the next frames.
    void BuildScene(const std::vector<ModeSetup>& modes = {{}}, bool testMode = false) {
        gameplay_ = TestSupport::BuildGameManagerTree(testMode).gameplay;
        Engine::GameObject* gameplayObject = gameplay_->gameObject();
        music_ = TestMusic();
        gameplay_->_bgm_audioAsset = music_;
        levelParent_ = Engine::GameObject::Create("Levels")->transform();
        for (const ModeSetup& mode : modes) {
            auto* controller =
                Engine::GameObject::Create("Mode " + std::to_string(static_cast<int>(mode.type)),
                                           gameplayObject->transform())
                    ->AddComponent<TestController>();
            controller->_gameplayType = mode.type;
            controller->_totalLevel = mode.totalLevel;
            controller->_levelMapClone_Parent = levelParent_;
            controller->_levelBuilder = std::make_shared<TestLevelBuilder>(modeLog_);
            const auto position = static_cast<size_t>(mode.type);
            if (gameplay_->_gameplayControllerAbstracts.size() <= position) {
                gameplay_->_gameplayControllerAbstracts.resize(position + 1, nullptr);
            }
            gameplay_->_gameplayControllerAbstracts[position] = controller;
        }
    }

    void StartGame(const std::vector<ModeSetup>& modes = {{}}, bool testMode = false) {
        BuildScene(modes, testMode);
        for (int frame = 0; frame < 10 && !gameplay_->IsInitialized(); ++frame) {
            StepFrames(1);
        }
        ASSERT_TRUE(gameplay_->IsInitialized());
        RecordInterfaceHooks();
    }

    // Each end-of-level hook the interface filled in notes its call as a line (its name, as the
    // skipped call of an empty hook is noted) before it runs.
    void RecordInterfaceHooks() {
        auto& hooks = gameplay_->_endOfLevelInterface;
        const auto record = [this](std::function<void()>& hook, const std::string& name) {
            if (!hook) {
                return;
            }
            hook = [this, name, inner = std::move(hook)] {
                const Engine::Runtime* runtime = Engine::Runtime::Current();
                lines_.push_back({name, runtime ? runtime->frameCount() : -1,
                                  runtime != nullptr && runtime->inEndOfFrameStep()});
                inner();
            };
        };
        record(hooks.playWinConfetti, "UIEffectConfetti.Play(WinGame)");
        record(hooks.setupWinPanel, "UIWingamePanel.Setup");
        record(hooks.openRatePopupThenWinPanel, "UIRateGamePanel.Setup");
        record(hooks.showInterstitialThenWinPanel, "ShowAdWithPanel(UIWingamePanel)");
        record(hooks.setupLosePanel, "UILoseGamePanel.Setup");
        record(hooks.showInterstitialThenLosePanel, "ShowAdWithPanel(UILoseGamePanel)");
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime_->Step(kFrame);
        }
    }

    // Steps until `done` holds, at most `frames` frames; says whether it came to hold (a switch
    // between screens waits for the leaving screen's close animation).
    template <class Done>
    bool StepFramesUntil(Done done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) {
            runtime_->Step(kFrame);
        }
        return done();
    }

    GameplayControllerAbstract* Controller(GameplayType type = GameplayType::Lotrix) const {
        return gameplay_->GetGameplayControllerAbstract(type);
    }

    // A log line with the frame it was written in and whether that was at the end of the frame.
    struct Line {
        std::string message;
        int64_t frame = -1;
        bool endOfFrame = false;
    };
    // The first line containing `text`, if any.
    const Line* FindLine(const std::string& text) const {
        for (const Line& line : lines_) {
            if (line.message.find(text) != std::string::npos) {
                return &line;
            }
        }
        return nullptr;
    }
    int64_t FrameOf(const std::string& text) const {
        const Line* line = FindLine(text);
        return line != nullptr ? line->frame : -1;
    }

    std::vector<Line> lines_;
    Engine::Subscription frameLog_;
    std::filesystem::path assets_;
    std::shared_ptr<TestModeLog> modeLog_;
    std::shared_ptr<AudioAsset> music_;
    GameplayManager* gameplay_ = nullptr;
    Engine::Transform* levelParent_ = nullptr;
};

}  // namespace GameplayTest
