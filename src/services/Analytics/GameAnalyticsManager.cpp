/*
 * Forwards analytics events, screen names and crash messages to CloudAnalyticsController, and
 * exceptions to CrashLog. It keeps no state and does no queueing, so whether an item waits for the
 * cloud or is dropped is decided in the controller.
 */
#include "services/Analytics/GameAnalyticsManager.h"

#include "core/CrashLog.h"
#include "platform/engine/Debug.h"
#include "services/Cloud/CloudAnalyticsController.h"

namespace MyManager::GameAnalytics {

using Plugin::Cloud::CloudAnalyticsController;

// Without parameters the event is queued by the controller and survives an early call; the
// overloads with parameters send at once or not at all.
void GameAnalyticsManager::LogEvent(const std::string& event_Name) {
    CloudAnalyticsController::LogEvent(event_Name);
}
// An argument such as an unsigned int converts equally well to each of the three numeric overloads
// and is ambiguous, so callers must cast it.
void GameAnalyticsManager::LogEvent(const std::string& event_Name,
                                    const std::string& parameter_Name, std::int32_t value) {
    CloudAnalyticsController::LogEvent(event_Name, parameter_Name, value);
}
void GameAnalyticsManager::LogEvent(const std::string& event_Name,
                                    const std::string& parameter_Name, std::int64_t value) {
    CloudAnalyticsController::LogEvent(event_Name, parameter_Name, value);
}
// A float also lands here, by promotion to double.
void GameAnalyticsManager::LogEvent(const std::string& event_Name,
                                    const std::string& parameter_Name, double value) {
    CloudAnalyticsController::LogEvent(event_Name, parameter_Name, value);
}
void GameAnalyticsManager::LogEvent(const std::string& event_Name,
                                    const std::string& parameter_Name, const std::string& value) {
    CloudAnalyticsController::LogEvent(event_Name, parameter_Name, value);
}
void GameAnalyticsManager::LogEvent(const std::string& event_Name,
                                    const std::vector<Sdk::AnalyticsParameter>* parameters) {
    CloudAnalyticsController::LogEvent(event_Name, parameters);
}

// The crash log writes the console line and "crash.log" and hands the report to the
// crash-report service installed by the cloud manager.
void GameAnalyticsManager::LogCrash_Exception(const std::exception& e) {
    CrashLog::LogCrash_Exception(e);
}

void GameAnalyticsManager::LogCrash(const std::string& message) {
    // The log line carries the prefix, but the crash report gets the bare message. The log is
    // written even when the cloud is down and the controller skips the message.
    Engine::Debug::LogError("LogCrash: " + message);
    CloudAnalyticsController::LogCrash(message);
}

void GameAnalyticsManager::SetCurrentScreen(const std::string& screenName,
                                            const std::string& className) {
    CloudAnalyticsController::SetCurrentScreen(screenName, className);
}

}  // namespace MyManager::GameAnalytics
