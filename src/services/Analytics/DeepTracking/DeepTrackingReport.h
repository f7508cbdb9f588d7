#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameAnalytics::DeepTracking {

// One captured log message with where it came from.
struct DeepTrackingReport {
    std::string _threadName;
    std::int32_t _threadId = 0;
    std::string _condition;
    std::string _stackTrace;
    std::int32_t _logType = 3;  // error 0, assert 1, warning 2, log 3, exception 4
    std::string _dateTime_Str;  // UTC, "dd/MM/yyyy HH:mm:ss"
    std::string _mainThreadStackTrace;
    std::string _otherThreadStackTrace;

    LOTRIX_RECORD_FIELDS(_threadName, _threadId, _condition, _stackTrace, _logType, _dateTime_Str,
                         _mainThreadStackTrace, _otherThreadStackTrace)
};

}  // namespace MyManager::GameAnalytics::DeepTracking
