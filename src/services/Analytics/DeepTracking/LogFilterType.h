#pragma once

#include <cstdint>

namespace MyManager::GameAnalytics::DeepTracking {

// Which kinds of log message the log tracker captures (bit flags).
enum class LogFilterType : std::int32_t {
    None = 0,
    Log = 1,
    Warning = 2,
    Exception = 4,
    Assert = 8,
    Error = 16,
};

constexpr LogFilterType operator|(LogFilterType a, LogFilterType b) {
    return static_cast<LogFilterType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(LogFilterType set, LogFilterType flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace MyManager::GameAnalytics::DeepTracking
