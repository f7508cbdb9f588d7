#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "core/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/net/NetworkStatus.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/CloudApp.h"
#include "platform/sdk/CloudRemoteConfig.h"
#include "platform/sdk/ServiceSettings.h"
#include "scenes/StartupScene.h"
#include "services/Cloud/CloudAnalyticsController.h"
#include "support/LogCapture.h"

namespace AdsTest {

using MyManager::Plugin::Ads::AdsManager;

// Advert timings short enough for tests: loads answer at once (next frames), an interstitial
// may be closed after 0.3 s, a rewarded advert pays after 0.5 s and may be skipped after 0.2 s.
inline Sdk::AdMediationSettings ShortAdverts() {
    Sdk::AdMediationSettings settings;
    settings.loadSeconds = 0.05;
    settings.interstitialSeconds = 0.3;
    settings.rewardedSeconds = 0.5;
    settings.rewardedSkipAfterSeconds = 0.2;
    return settings;
}

// The whole game booted headless over a fresh data folder, with the advert service on short
// timings, the network pinned as present (reachability probes go to a closed local port) and
// every log line captured.
class AdsFixture : public ::testing::Test {
  protected:
    AdsFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("lotrix-ads-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ResetServices();
        Net::NetworkStatus::SetOverride(true);
        Sdk::ServiceSettings settings;
        settings.internetHosts = {"127.0.0.1:9"};
        Sdk::ServiceSettings::Set(settings);
        Engine::Input::Reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        runtime_->SetInputHook([] { Engine::Input::BeginFrame(); });
        Sdk::AdMediation::Reset();
        Sdk::AdMediation::SetSettings(ShortAdverts());
    }
    ~AdsFixture() override {
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        ResetServices();
        Sdk::AdMediation::Reset();
        Engine::Input::Reset();
        Net::NetworkStatus::SetOverride(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static void ResetServices() {
        Sdk::ServiceSettings::Reset();
        Sdk::CloudRemoteConfig::Reset();
        Sdk::CloudAnalytics::Reset();
        Sdk::CloudApp::ScriptNextOutcome("");
        MyManager::Plugin::Cloud::CloudAnalyticsController::Reset();
    }

    // Boots the start-up scene and waits until the game and the ads manager have started and
    // the first adverts have loaded (the manager's load delay is cut to a frame).
    void Boot(const Scenes::StartupSettings& settings = {}) {
        Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);
        Step();
        ASSERT_NE(AdsManager::Instance(), nullptr);
        AdsManager::Instance()->_loadDelay = 0.0f;
        ASSERT_TRUE(StepUntil([] {
            return MyManager::GameManager::IsGameplayInitialized() && AdsManager::IsInitialized();
        })) << "the game did not start";
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime_->Step(1.0f / 60.0f);
        }
    }

    // Steps frames until `done` holds; false when it still does not after `seconds` of game
    // clock (or ten real seconds, for answers from other threads).
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (done()) {
                return true;
            }
            Step();
            if (std::chrono::steady_clock::now() > realLimit) {
                break;
            }
        }
        return done();
    }

    // The analytics events written so far with this name (the cloud holds early ones back for
    // about a second after it has started, so callers wait with StepUntil).
    long EventCount(const std::string& name) {
        std::ifstream in(Sdk::CloudAnalytics::EventsFile());
        std::string line;
        long count = 0;
        const std::string needle = "\"" + name + "\"";
        while (std::getline(in, line)) {
            count += line.find(needle) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    long Count(const std::string& message) {
        const auto lines = log_.Messages();
        return std::count(lines.begin(), lines.end(), message);
    }
    std::vector<std::string> Messages() { return log_.Messages(); }

    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;

  private:
    TestSupport::LogCapture log_;
};

}  // namespace AdsTest
