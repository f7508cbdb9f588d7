#pragma once

#include <chrono>
#include <cstdint>

namespace MyManager::GameCore {

// Date-time ticks, as the save files hold times: 100-nanosecond units since the start of year 1.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

inline std::int64_t ToTicks(std::chrono::system_clock::time_point when) {
    const auto units =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            when.time_since_epoch());
    return units.count() + kTicksAtUnixEpoch;
}

// Whole seconds from `from` to `to`; nothing for a negative difference (the clock went back).
inline std::int64_t WholeSecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
    const std::int64_t difference = toTicks - fromTicks;
    return difference > 0 ? difference / kTicksPerSecond : 0;
}

}  // namespace MyManager::GameCore
