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

namespace CoreTest {

// A fresh engine over a fresh data folder, with every log line captured.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("lotrix-core-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        Engine::Debug::SetConsoleEnabled(false);
        logToken_ = Engine::Debug::messageReceived().Subscribe([this](const Engine::LogEntry& e) {
            std::lock_guard lock(logMutex_);
            log_.push_back(e);
        });
    }
    ~GameFixture() override {
        logToken_ = {};
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Debug::SetConsoleEnabled(true);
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

    std::vector<std::string> Messages() {
        std::lock_guard lock(logMutex_);
        std::vector<std::string> lines;
        for (const auto& entry : log_) {
            lines.push_back(entry.message);
        }
        return lines;
    }

    std::vector<std::string> MessagesOf(Engine::LogType type) {
        std::lock_guard lock(logMutex_);
        std::vector<std::string> lines;
        for (const auto& entry : log_) {
            if (entry.type == type) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    long Count(const std::string& message) {
        auto lines = Messages();
        return std::count(lines.begin(), lines.end(), message);
    }

    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;

  private:
    std::mutex logMutex_;
    std::vector<Engine::LogEntry> log_;
    Engine::Subscription logToken_;
};

}  // namespace CoreTest
