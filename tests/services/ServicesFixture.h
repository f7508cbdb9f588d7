#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/NetworkStatus.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/CloudApp.h"
#include "platform/sdk/CloudAuth.h"
#include "platform/sdk/CloudRemoteConfig.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/Cloud/CloudAnalyticsController.h"
#include "services/Cloud/CloudAuthController.h"
#include "support/LogCapture.h"

namespace ServicesTest {

// A fresh engine over a fresh data folder, every service stand-in reset, the network pinned
// as present (the tests' servers are on 127.0.0.1) and every log line captured.
class ServicesFixture : public ::testing::Test {
  protected:
    ServicesFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("lotrix-services-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ResetServices();
        Net::NetworkStatus::SetOverride(true);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    }
    ~ServicesFixture() override {
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        ResetServices();
        Net::NetworkStatus::SetOverride(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static void ResetServices() {
        Sdk::ServiceSettings::Reset();
        Sdk::CloudRemoteConfig::Reset();
        Sdk::CloudAnalytics::Reset();
        Sdk::CloudApp::ScriptNextOutcome("");
        Sdk::CloudAuth::Reset();
        Sdk::LocalNotifications::Reset();
        MyManager::Plugin::Cloud::CloudAnalyticsController::Reset();
        MyManager::Plugin::Cloud::CloudAuthController::Shutdown();
    }

    // A new runtime over the same folder: the game started again.
    void Restart() {
        runtime_.reset();
        Sdk::CloudRemoteConfig::Reset();
        Sdk::CloudAnalytics::Reset();
        MyManager::Plugin::Cloud::CloudAnalyticsController::Reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime_->Step(1.0f / 60.0f);
        }
    }

    // Steps frames (sleeping a little between them, so that answers from the network thread
    // can arrive) until `done` holds or `limit` of real time passes; whether it held.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    template <class T>
    T* Add(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    void UseSettings(const std::function<void(Sdk::ServiceSettings&)>& edit) {
        Sdk::ServiceSettings settings = Sdk::ServiceSettings::Base();
        edit(settings);
        Sdk::ServiceSettings::Set(settings);
    }

    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;
    TestSupport::LogCapture log_;
};

}  // namespace ServicesTest
