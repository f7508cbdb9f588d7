#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsParameter.h"

namespace MyManager::Plugin::Cloud {

// The game's side of the cloud analytics and crash-report services. Parameterless events,
// exceptions and screen names logged before the cloud has started wait for it (then about one
// second more) and are dropped if its start fails; events with parameters and crash-log lines
// go only while it is up. The waiting items are bounded: the oldest go first, counted in the
// log, so a start that never ends cannot grow the queue without end.
class CloudAnalyticsController {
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
    static void LogEvent(const std::string& event_Name,
                         const std::vector<Sdk::AnalyticsParameter>* parameters);
    static void LogCrash_Exception(const std::string& what);
    static void LogCrash(const std::string& message);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);

    static constexpr std::size_t kMaxWaiting = 256;
    static std::size_t WaitingCount();
    // Forgets the waiting items (tests, a new runtime).
    static void Reset();
};

}  // namespace MyManager::Plugin::Cloud
