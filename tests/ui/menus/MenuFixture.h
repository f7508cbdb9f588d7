#pragma once

// The whole game booted headless from a fresh data folder onto the home screen, the way a player
// starts it, and driven by taps and keys through the event system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/host/FrameCapture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/StartupScene.h"
#include "support/HouseAdverts.h"
#include "support/LogCapture.h"
#include "support/PointerTaps.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAbstract.h"

namespace MenuTest {

using MyManager::UI::UIManager;
using MyManager::UI::UIPanelAbstract;

inline constexpr const char* kMenus = "GameManager/UICanvas/Menus/";
inline constexpr const char* kPopups = "GameManager/UICanvas/Popups/";

class MenuScenario : public ::testing::Test {
  protected:
    ~MenuScenario() override {
        runtime.reset();
        Engine::Input::Reset();
        Engine::GestureRecognizer::Main().Cancel();
        Sdk::InstalledApps::Reset();
    }

    // Boots the game as "lotrix --headless" opens it: start-up, the loading screen, then the
    // home screen (watchdog: 20 s of frames). `beforeStart` runs on the data folder first. A
    // second boot is the player's next run on the same folder.
    void Boot(bool testMode = false, const std::function<void()>& beforeStart = {}) {
        Engine::Input::Reset();
        runtime.reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, true});
        runtime->SetInputHook([] {
            Engine::Input::BeginFrame();
            Engine::GestureRecognizer::Main().Feed(Engine::Input::pointerEvents());
        });
        if (beforeStart) {
            beforeStart();
        }
        // The menus' tests show no advert they did not ask for: the house adverts, which would
        // stand in for a missing network interstitial or rewarded advert, stay out.
        TestSupport::KeepHouseAdvertsOut();
        Scenes::StartupSettings settings;
        settings.isTestMode = testMode;
        Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Scenes::FirstSceneIndex(settings));
        ASSERT_TRUE(StepUntil([] {
            const auto* home = MyManager::UI::Menu::UIHomePanel::Instance();
            const auto* gameplay = MyManager::GameCore::Gameplay::GameplayManager::Instance();
            return home != nullptr && home->IsActive() && gameplay != nullptr &&
                   gameplay->IsInitialized() && !Engine::SceneManager::HasPendingWork();
        }));
        Settle();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }
    // Steps until `done` holds; false after 20 s of frames.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }
    // Frames until no switch is pending and every panel animation has played.
    void Settle() {
        StepUntil([] { return UIManager::Instance()->IsFree(); }, 180);
        Step(30);
    }

    static Engine::GameObject* Object(const std::string& path) {
        return Engine::GameObject::Find(path);
    }
    // Presses and releases the pointer on the middle of the active object at `path`.
    void Tap(const std::string& path) {
        Engine::GameObject* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        // Where a finger would see it: laid out as the next frame draws it.
        Engine::UI::LayoutRebuilder::RebuildAll();
        LotrixTest::TapMiddle(*object, [this] { Step(); });
    }
    void Key(const std::string& key) {
        LotrixTest::PressKey(key, [this] { Step(); });
    }
    static std::string TextOf(const std::string& path) {
        Engine::GameObject* object = Object(path);
        auto* label = object != nullptr ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return label != nullptr ? label->text() : "<no label at " + path + ">";
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* object = Object(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // The message the notification popup shows, or "" when it is closed.
    static std::string Notice() {
        const auto* popup = MyManager::UI::Popup::UINotificationPanel::Instance();
        if (popup == nullptr || !popup->IsActive()) {
            return "";
        }
        return popup->_message_Tmp.Get()->text();
    }
    static std::string CurrentPanel() {
        const UIPanelAbstract* current = UIManager::Instance()->GetCurrentPanel();
        return current != nullptr ? current->gameObject()->name() : "none";
    }

    // The play screen is up.
    static bool PlayShown() {
        const auto* play = MyManager::UI::Menu::UIPlayPanel::Instance();
        return play != nullptr && play->IsActive();
    }

    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / "menus";
        std::filesystem::create_directories(dir);
        Engine::FrameCapture::WritePng(dir / (name + "_540x960.png"), 540, 960);
        Engine::FrameCapture::WritePng(dir / (name + "_1080x1920.png"), 1080, 1920);
    }

    // The core save as the game wrote it (JSON text), "" when unreadable.
    std::string SavedCore() const {
        std::ifstream in(folder.path / "GameCoreData.bin", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        return MyManager::GameCore::SaveFileCodec::Read(
                   bytes.str(), MyManager::GameCore::SaveFileCodec::Payload::CompressedText, error)
            .value_or("");
    }
    // Log lines that hold `part` ("LogEvent: level_0_001" for an analytics event).
    long LogCount(const std::string& part) const {
        long count = 0;
        for (const std::string& line : log.Messages()) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    static MyManager::GameCore::Gameplay::GameplayManager* Gameplay() {
        return MyManager::GameCore::Gameplay::GameplayManager::Instance();
    }
    static Gameplays::Lotrix::GameplayController_Lotrix* Parking() {
        return Gameplays::Lotrix::GameplayController_Lotrix::Instance();
    }

    TestSupport::LogCapture log;
    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
};

}  // namespace MenuTest
