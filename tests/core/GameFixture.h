/*
 * Gives a test its own engine, data folder and log capture, and lets it advance the engine by
 * hand, one Step at a time. BootStartupScene registers the scenes before loading one by index, and
 * further steps carry start-up on from there. Teardown stops the engine before the scenes and the
 * folder are removed.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subscription.h"
#include "scenes/StartupScene.h"
#include "support/LogCapture.h"

namespace CoreTest {

// A fresh engine over a fresh data folder, with every log line captured.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("lotrix-core-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // The process id keeps parallel runs apart; this clears what an earlier run with the same
        // id and test name left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    }
    ~GameFixture() override {
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        // The error_code overload does not throw on a file system error, which matters because an
        // exception leaving a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void BootStartupScene(const Scenes::StartupSettings& settings = {}) {
        Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);
        Step();  // the scene is built at the end of this frame
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime_->Step(1.0f / 60.0f);
        }
    }

    std::vector<std::string> Messages() { return log_.Messages(); }
    std::vector<std::string> MessagesOf(Engine::LogType type) { return log_.MessagesOf(type); }

    long Count(const std::string& message) {
        auto lines = Messages();
        return std::count(lines.begin(), lines.end(), message);
    }

    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;

  private:
    // Members are built before the constructor body and destroyed after the destructor body, so
    // the capture outlives the engine at both ends.
    TestSupport::LogCapture log_;
};

}  // namespace CoreTest
