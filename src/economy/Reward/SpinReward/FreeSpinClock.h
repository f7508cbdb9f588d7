#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "persistence/GameCore/SpinReward/SpinRewardData.h"

namespace MyManager::GameCore::Reward::SpinReward {

// The wheel's time rules as plain functions. The wait between free spins counts the time the
// game was played; when both the last spin and now are timed by the network-anchored clock, the
// time between them counts too (a player who comes back the next day finds the spin ready). The
// computer's clock alone never shortens the wait.
class FreeSpinClock {
  public:
    // Seconds of a time-span text: "hh:mm", "hh:mm:ss" or "d.hh:mm:ss"; empty when it does not
    // read (a blank text, letters, minutes past 59).
    static std::optional<std::int64_t> ParseDuration(std::string_view text);

    // The seconds counted towards the wait since the last free spin.
    static double Elapsed(const SpinRewardData& data, bool anchoredNow, std::int64_t nowTicks);
    // Never spun, or more than `durationSeconds` counted.
    static bool IsFreeSpinAvailable(const SpinRewardData& data, double durationSeconds,
                                    bool anchoredNow, std::int64_t nowTicks);
    // Seconds left to wait (0 or less once the spin is ready).
    static double Remaining(const SpinRewardData& data, double durationSeconds, bool anchoredNow,
                            std::int64_t nowTicks);
    // "Wait hh:mm:ss" with the whole hours uncapped (26 hours show as 26).
    static std::string WaitText(double remainingSeconds);

    // Ticks of the midnight that starts the day of `ticks`.
    static std::int64_t DayStart(std::int64_t ticks);
    // The advert spins refill once the current day lies one or more whole days after the day
    // of the last refill. A refill date ahead of today (a clock that was ahead) is taken back
    // to today without a refill. True when `data` changed.
    static bool RefillAdsSpins(SpinRewardData& data, std::int64_t nowTicks);
};

}  // namespace MyManager::GameCore::Reward::SpinReward
