#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/sdk/AnalyticsParameter.h"

namespace MyManager::GameAnalytics {

// The one front for the game's analytics events and crash reports; everything goes on to the
// cloud's analytics and crash-report services (which hold early items until they have started).
class GameAnalyticsManager : public Abstract::SingletonAbstract<GameAnalyticsManager> {
  public:
    static void LogEvent(const std::string& event_Name);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         std::int32_t value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         std::int64_t value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         double value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         const std::string& value);
    // A null list is ignored.
    static void LogEvent(const std::string& event_Name,
                         const std::vector<Sdk::AnalyticsParameter>* parameters);
    // Writes the error to the log (and "crash.log") and reports it as a non-fatal exception.
    static void LogCrash_Exception(const std::exception& e);
    // Writes "LogCrash: " + message to the log as an error and adds it to the crash report.
    static void LogCrash(const std::string& message);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);

    void LateStart() override {}

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::GameAnalytics
