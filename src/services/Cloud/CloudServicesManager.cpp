/*
 * Starts the cloud services and applies the remote configuration. LateStart launches
 * IEInitialization, which checks dependencies, switches data collection, starts the remote fetch
 * and sign-in, then polls until the fetch has a result. The fetch callback and the coroutine talk
 * only through two flags, result and success. Remote values are applied only after a successful
 * fetch, while the services count as started well before that.
 */
#include "services/Cloud/CloudServicesManager.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>

#include "core/CrashLog.h"
#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/CloudApp.h"
#include "platform/sdk/CloudRemoteConfig.h"
#include "services/Cloud/CloudAnalyticsController.h"
#include "services/Cloud/CloudAuthController.h"
#include "services/Cloud/CloudRemoteController.h"

namespace MyManager::Plugin::Cloud {
namespace {

// The text is 23 characters plus the terminator, within the 32 available.
std::string TimeText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The crash log's reports reach the crash-report service as non-fatal exceptions.
void ReportToCloud(std::string_view report) {
    CloudAnalyticsController::LogCrash_Exception(std::string(report));
}

}  // namespace

void CloudServicesManager::LateAwake() {
    // Already true here, before LateStart, because both flags being false is how a failed start
    // looks.
    _isInitializing = true;
    _isInitialized = false;
    _isRemoteConfig_Result = false;
    _isRemoteConfig_Success = false;
    CrashLog::SetCrashReporter(&ReportToCloud);
}

void CloudServicesManager::OnDestroy() {
    // Only the registered instance removes the reporter; otherwise destroying a duplicate would
    // cut off the one still in use.
    if (Instance() == this) {
        CrashLog::SetCrashReporter(nullptr);
    }
}

void CloudServicesManager::LateStart() {
    _isInitializing = true;
    StartCoroutine(IEInitialization());
}

Engine::Routine CloudServicesManager::IEInitialization() {
    co_await Engine::WaitForSeconds{1.0f};
    Engine::Task<Sdk::DependencyStatus> check = Sdk::CloudApp::CheckAndFixDependenciesAsync();
    // Polled once a second, so the game keeps running while the check is under way.
    while (!check.IsCompleted()) {
        co_await Engine::WaitForSeconds{1.0f};
    }
    const Sdk::DependencyStatus status = check.Result();
    if (status == Sdk::DependencyStatus::Available) {
        // No co_await stands between these flags and the collection switches below, so no other
        // coroutine on this thread can run after the start is announced but before the switches
        // are set.
        _isInitializing = false;
        _isInitialized = true;
    } else {
        Engine::Debug::LogError(std::string("Could not resolve all cloud dependencies: ") +
                                Sdk::CloudApp::NameOf(status));
        _isInitializing = false;
        _isInitialized = false;
    }
    if (!_isInitialized) {
        co_return;
    }
    Engine::Debug::Diagnostic("CloudServicesManager: the cloud services started");
    Engine::Debug::Diagnostic("CloudServicesManager: enabling data collection");
    // Test runs are never counted.
    Sdk::CloudAnalytics::SetAnalyticsCollectionEnabled(_isEnable_Analytics &&
                                                       !GameManager::IsTestMode());
    Sdk::CloudAnalytics::SetCrashlyticsCollectionEnabled(_isEnable_CrashReports);
    Initialization_RemoteConfig();
    CloudAuthController::Initialization();
    // Analytics and sign-in are already usable during this wait; only the remote values depend on
    // it.
    while (!_isRemoteConfig_Result) {
        co_await Engine::WaitForSeconds{1.0f};
    }
    if (_isRemoteConfig_Success) {
        UpdateGameRemote();
    }
}

void CloudServicesManager::Initialization_RemoteConfig() {
    try {
        // The catch covers errors thrown while the fetch is being started. It must set the result
        // flag too, or the loop in IEInitialization would wait without end.
        FetchDataAsync();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        _isRemoteConfig_Result = true;
        _isRemoteConfig_Success = false;
    }
}

void CloudServicesManager::FetchDataAsync() {
    Engine::Debug::Log("Fetching data...");
    // The fetch can outlast this object, so the callback holds a reference it can test instead of
    // a plain this pointer.
    Engine::Ref<CloudServicesManager> self(this);
    Sdk::CloudRemoteConfig::FetchAsync().ContinueWith([self](const Engine::Task<void>& task) {
        if (self) {
            (void)task;
            self->FetchComplete();
        }
    });
}

void CloudServicesManager::FetchComplete() {
    Engine::Debug::Log("Fetch completed successfully!");
    switch (Sdk::CloudRemoteConfig::lastFetchStatus()) {
        // Success is not touched here and stays false from LateAwake, so a pending fetch ends the
        // wait without applying values.
        case Sdk::LastFetchStatus::Pending:
            Engine::Debug::Log("Latest Fetch call still pending.");
            break;
        case Sdk::LastFetchStatus::Failure:
            if (Sdk::CloudRemoteConfig::lastFetchFailureReason() ==
                Sdk::FetchFailureReason::Throttled) {
                Engine::Debug::LogError("Fetch throttled until " +
                                        TimeText(Sdk::CloudRemoteConfig::throttledEndTime()));
            } else {
                Engine::Debug::LogError("Fetch failed for unknown reason: " +
                                        Sdk::CloudRemoteConfig::lastFetchError());
            }
            _isRemoteConfig_Success = false;
            break;
        case Sdk::LastFetchStatus::Success:
            Sdk::CloudRemoteConfig::ActivateAsync();
            Engine::Debug::Log("Remote data loaded and ready (last fetch time " +
                               TimeText(Sdk::CloudRemoteConfig::fetchTime()) + ").");
            _isRemoteConfig_Success = true;
            break;
    }
    // Set for every status and after the success flag, so whoever sees a result also finds the
    // success flag decided.
    _isRemoteConfig_Result = true;
}

void CloudServicesManager::UpdateGameRemote() {
    CloudRemoteController::Update_GameRemoteData();
    UpdateRemoteInt("UI_Home_ActiveBt", 4);
    UpdateRemoteInt("ABTest", 0);
    UpdateRemoteInt("ABTest_BGM", 1);
}

// Stores a remote whole number as a preference. The default is written only when the key does not
// exist yet, so a missing or malformed value never overwrites an earlier one.
void CloudServicesManager::UpdateRemoteInt(const std::string& key, int defaultValue) {
    const std::string text = Sdk::CloudRemoteConfig::GetString(key);
    if (text.empty()) {
        if (!Engine::PlayerPrefs::HasKey(key)) {
            Engine::PlayerPrefs::SetInt(key, defaultValue);
        }
        return;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while
    // "abc" or a number too large for int sets the error. "-3" is accepted; "+3", " 3" and "4.5"
    // are not.
    if (error != std::errc() || ptr != end) {
        Engine::Debug::LogWarning("remote configuration: '" + key + "' is not a whole number ('" +
                                  text + "'); the preference stays");
        if (!Engine::PlayerPrefs::HasKey(key)) {
            Engine::PlayerPrefs::SetInt(key, defaultValue);
        }
        return;
    }
    Engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace MyManager::Plugin::Cloud
