/*
 * Drives a started game through focus loss, quitting, window closing and the destruction of its
 * manager, and checks what reaches the two save files. Start boots the startup scene, steps until
 * the manager reports itself initialized and only then subscribes the save counter, so saves_
 * counts from that point on. SavedSettings and SavedCore read the files back from disk, so the
 * tests compare what was written and not what is in memory. The last two tests use the same
 * running game for a failing link and for the reload key.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/CrashLog.h"
#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "core/ReloadSceneHandler.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "platform/input/Input.h"

namespace {

using MyManager::GameManager;
using MyManager::GameCore::GameCoreData;
using MyManager::GameCore::GameCoreDataManager;
using MyManager::GameCore::SaveFileCodec;
using MyManager::GameSetting::GameSettingData;

// The started game, counting every core save.
class SaveGameDataTest : public CoreTest::GameFixture {
  protected:
    void Start(const Scenes::StartupSettings& settings = {}) {
        BootStartupScene(settings);
        // The cap of 60 frames turns a start-up that never finishes into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 60 && !GameManager::IsInitialized(); ++frame) {
            Step();
        }
        ASSERT_TRUE(GameManager::IsInitialized());
        // Subscribed after start-up, so saves made while starting are not counted and each test
        // begins at zero.
        savingToken_ = GameCoreDataManager::OnSaving.Subscribe([this] { ++saves_; });
    }

    // The settings record as the file holds it now.
    Engine::Json::Value SavedSettings() {
        const auto bytes = Engine::ReadWholeFile(folder_ / "SettingData.bin");
        std::string error;
        // A missing file, a codec error and a parse error all end as a null value, so a test sees
        // a failed comparison on whichever step went wrong.
        const auto text =
            bytes ? SaveFileCodec::Read(*bytes, SaveFileCodec::Payload::PlainText, error)
                  : std::nullopt;
        return text ? Engine::Json::Parse(*text, error).value_or(nullptr) : nullptr;
    }
    // Follows the same path as SavedSettings, but this file holds compressed text, so the payload
    // kind given to the codec differs.
    Engine::Json::Value SavedCore() {
        const auto bytes = Engine::ReadWholeFile(folder_ / "GameCoreData.bin");
        std::string error;
        const auto text =
            bytes ? SaveFileCodec::Read(*bytes, SaveFileCodec::Payload::CompressedText, error)
                  : std::nullopt;
        return text ? Engine::Json::Parse(*text, error).value_or(nullptr) : nullptr;
    }

    int saves_ = 0;
    // The callback captures this and writes saves_. Being declared after saves_, the token is
    // destroyed before the counter.
    Engine::Subscription savingToken_;
};

TEST_F(SaveGameDataTest, LosingFocusSavesEveryRecordAfterItsListenersStamped) {
    Start();
    GameSettingData::SetGame_PlayLevel(9);
    // The listener changes the core record while the event is being raised. Finding 77 in the file
    // below therefore proves that the save comes after the listeners.
    auto stamp = GameManager::OnApplicationFocus_False.Subscribe([] {
        auto spin = std::make_shared<MyManager::GameCore::Reward::SpinReward::SpinRewardData>();
        spin->_totalSpinTime = 77;
        GameCoreData::SetSpinRewardData(spin);
    });
    runtime_->SetFocus(false);
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(SavedSettings()["_game_PlayLevel"], 9);
    EXPECT_EQ(SavedCore()["_spinRewardData"]["_totalSpinTime"], 77);
    EXPECT_FALSE(SavedSettings()["_audioSettingData"].is_null())
        << "the settings managers' records are in the file";
}

TEST_F(SaveGameDataTest, WithSavingOnFocusLossOffTheEventIsRaisedAndNothingSaved) {
    Start();
    GameManager::Instance()->_enable_SaveGameWhenFocusFalse = false;
    int lost = 0;
    auto token = GameManager::OnApplicationFocus_False.Subscribe([&] { ++lost; });
    GameSettingData::SetGame_PlayLevel(9);
    runtime_->SetFocus(false);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(saves_, 0);
    // The 9 set above is missing from the file, which still holds the 0 from before the focus
    // loss.
    EXPECT_EQ(SavedSettings()["_game_PlayLevel"], 0);
}

TEST_F(SaveGameDataTest, AnAdvertsReturnIsSwallowedButItsFocusLossStillSaves) {
    Start();
    int gained = 0;
    auto token = GameManager::OnApplicationFocus_True.Subscribe([&] { ++gained; });
    // Mutes the next focus gain only. The first loss still saves (1), the first gain is swallowed
    // and turns focus handling back on, and the second loss and gain both count (saves 2, gained
    // 1).
    GameManager::DisableFocus();  // an interstitial starts showing
    runtime_->SetFocus(false);
    EXPECT_EQ(saves_, 1);
    runtime_->SetFocus(true);
    EXPECT_EQ(gained, 0);
    EXPECT_EQ(Count("OnApplicationFocus: EnableFocus"), 1);
    runtime_->SetFocus(false);
    runtime_->SetFocus(true);
    EXPECT_EQ(gained, 1) << "the next real return is passed on";
    EXPECT_EQ(saves_, 2);
}

TEST_F(SaveGameDataTest, QuittingSavesOnceAndLaterFocusLossAndSavesWriteNothing) {
    Start();
    GameSettingData::SetGame_PlayLevel(4);
    // The save happens inside this call, so the file can be checked before any frame is stepped.
    GameManager::QuitGame();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(SavedSettings()["_game_PlayLevel"], 4);
    // A value that differs from the saved 4. If the focus loss or the explicit save below wrote
    // anything, the file would hold 5.
    GameSettingData::SetGame_PlayLevel(5);
    runtime_->SetFocus(false);  // the platform reports the window closing
    GameManager::SaveGameData_Handle();
    Step();  // the quit itself runs at the end of the frame
    EXPECT_TRUE(runtime_->hasQuit());
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(SavedSettings()["_game_PlayLevel"], 4);
}

TEST_F(SaveGameDataTest, ClosingTheWindowSavesOnceLikeQuitting) {
    Start();
    GameSettingData::SetGame_PlayLevel(3);
    // Goes through the runtime and not through GameManager::QuitGame, yet must give the same
    // single save and set the quitting flag.
    runtime_->Quit();  // the window's close button: the focus never left
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(SavedSettings()["_game_PlayLevel"], 3);
    EXPECT_TRUE(GameManager::IsQuitting());
    runtime_->SetFocus(false);
    EXPECT_EQ(saves_, 1);
}

TEST_F(SaveGameDataTest, NothingIsSavedBeforeStartUpHasFinished) {
    // Boots without Start, which would wait for initialization. Both the explicit request and the
    // focus loss must then leave the folder without either save file.
    BootStartupScene();
    GameManager::SaveGameData_Handle();
    runtime_->SetFocus(false);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "SettingData.bin"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "GameCoreData.bin"));
}

TEST_F(SaveGameDataTest, DestroyingTheGameManagerEndsFocusHandling) {
    Start();
    int lost = 0;
    auto token = GameManager::OnApplicationFocus_False.Subscribe([&] { ++lost; });
    Engine::Object::Destroy(GameManager::Instance()->gameObject());
    Step();
    EXPECT_TRUE(GameManager::IsQuitting());
    // The token is still in scope here, so it is the manager's end that empties the event. The
    // focus loss below then finds no listener and lost stays 0.
    EXPECT_TRUE(GameManager::OnApplicationFocus_False.Empty());
    runtime_->SetFocus(false);
    EXPECT_EQ(lost, 0);
}

TEST_F(SaveGameDataTest, ALinkThatWillNotOpenGoesToTheCrashLog) {
    Start();
    // The replacement opener answers every link with an error, so no browser is needed to reach
    // the failure path.
    Engine::Application::SetUrlOpener(
        [](const std::string&) { return Engine::UrlError{"no browser"}; });
    GameManager::OpenURL(GameManager::GgGameLink());
    Step();
    // Taken out before the assertions, since a failing ASSERT returns early and would leave the
    // replacement in place for later tests.
    Engine::Application::SetUrlOpener(nullptr);
    const auto log = Engine::ReadWholeFile(MyManager::CrashLog::FilePath());
    ASSERT_TRUE(log.has_value());
    EXPECT_NE(log->find("OpenURL: no browser"), std::string::npos) << *log;
}

TEST_F(SaveGameDataTest, SpaceReloadsTheFirstSceneAndOtherKeysDoNot) {
    Start();
    runtime_->SetInputHook([] { Engine::Input::BeginFrame(); });
    auto* debug = Engine::GameObject::Create("Debug");
    // The handler's object has to outlive the scene load that it triggers itself.
    Engine::Object::DontDestroyOnLoad(debug);
    debug->AddComponent<ReloadSceneHandler>();
    std::vector<int> loaded;
    auto token = Engine::SceneManager::sceneLoaded().Subscribe(
        [&](const Engine::Scene& scene) { loaded.push_back(scene.buildIndex); });
    Step();
    // The control case: a key press that is not Space goes through the same frame and must load
    // nothing.
    Engine::Input::QueueKey("Return", true);
    Step();
    EXPECT_TRUE(loaded.empty());
    Engine::Input::QueueKey("Space", true);
    Step();
    ASSERT_FALSE(loaded.empty());
    // Only the first load is compared, as other scenes may follow it. The ASSERT above keeps
    // front() from being called on an empty list.
    EXPECT_EQ(loaded.front(), Scenes::kStartupSceneIndex);
    Step(20);
    // The load message was logged once by Start, so a count of 1 after the reload means that the
    // manager was not loaded a second time.
    EXPECT_EQ(Count("LoadManager: GameCoreManager"), 1) << "the running game keeps its state";
    // Space was queued as pressed and never released, so the input state is cleared before another
    // test runs.
    Engine::Input::Reset();
}

}  // namespace
