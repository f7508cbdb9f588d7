#pragma once

// The whole game booted headless into a parking level, its interface worked as a player would:
// taps in the middle of buttons and keys through the event system, frames until the interface
// settles, and screenshots of what is on screen in a folder of the build.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "parking/LevelScenario.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/PointerTaps.h"
#include "ui/UIManager.h"

namespace UiTest {

class InterfaceScenario : public ParkingTest::LevelScenario {
  protected:
    // Screenshots land in the build folder's `shotFolder`.
    explicit InterfaceScenario(std::string shotFolder) : shotFolder_(std::move(shotFolder)) {}

    // Taps the middle of the object at `path` (the scene's names), which must be on screen.
    void Tap(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        LotrixTest::TapMiddle(*object, [this] { Step(); });
    }
    void Key(const std::string& key) {
        LotrixTest::PressKey(key, [this] { Step(); });
    }
    // Frames until the interface has no switch pending and every panel animation has played.
    void Settle() {
        for (int frame = 0; frame < 120 && !MyManager::UI::UIManager::Instance()->IsFree();
             ++frame) {
            Step();
        }
        Step(30);
    }
    // The screen at the phone's two common sizes.
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / shotFolder_;
        std::filesystem::create_directories(dir);
        Engine::FrameCapture::WritePng(dir / (name + "_540x960.png"), 540, 960);
        Engine::FrameCapture::WritePng(dir / (name + "_1080x1920.png"), 1080, 1920);
    }

  private:
    std::string shotFolder_;
};

}  // namespace UiTest
