/*
 * Reads wait texts and does the tick and second arithmetic that decides when a free spin is ready,
 * how long is left and when the advert spins refill. No state is kept between calls: results come
 * from the arguments, and RefillAdsSpins is the one function that writes to the record it is
 * given. IsFreeSpinAvailable and Remaining both rest on Elapsed, so the yes/no answer and the
 * countdown count the same time.
 */
#include "economy/Reward/SpinReward/FreeSpinClock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Utilities/DateTimeTicks.h"

namespace MyManager::GameCore::Reward::SpinReward {

namespace {

constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;

// The number must fill the whole text: "12a" stops early and fails, and a value too large for 64
// bits gives an error status. from_chars accepts a minus sign, so the sign is tested at the end.
bool ReadNumber(std::string_view text, std::int64_t& out) {
    if (text.empty()) {
        return false;
    }
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    return status == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::optional<std::int64_t> FreeSpinClock::ParseDuration(std::string_view text) {
    std::int64_t days = 0;
    const std::size_t dot = text.find('.');
    const std::size_t colon = text.find(':');
    // A dot counts as the day mark when it stands before the first colon. In "00:00:01.5" it stays
    // in the seconds, where ReadNumber rejects it.
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        if (!ReadNumber(text.substr(0, dot), days) || days > 36500) {
            return std::nullopt;
        }
        text = text.substr(dot + 1);
    }
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t next = text.find(':', start);
        // For the last piece `next` is npos, and the huge count that results is cut by substr to
        // the end of the text.
        parts.push_back(text.substr(start, next - start));
        if (next == std::string_view::npos) {
            break;
        }
        start = next + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    std::int64_t h = 0, m = 0, s = 0;
    if (!ReadNumber(parts[0], h) || !ReadNumber(parts[1], m) ||
        (parts.size() == 3 && !ReadNumber(parts[2], s)) || h > 23 || m > 59 || s > 59) {
        return std::nullopt;
    }
    // "1.02:30:00" gives 24 + 2 = 26 hours, then 1590 minutes, then 95400 seconds.
    return ((days * 24 + h) * 60 + m) * 60 + s;
}

double FreeSpinClock::Elapsed(const SpinRewardData& data, bool anchoredNow, std::int64_t nowTicks) {
    double elapsed = std::max(data._freeSpin_PlayedSeconds, 0.0);
    if (anchoredNow && data._freeSpin_IsAnchored) {
        const double between =
            static_cast<double>(nowTicks - data._freeSpin_LastSpinTime) / kTicksPerSecond;
        // The larger value is taken, not the sum, because played time lies inside the time
        // between: 3600 s played within 7200 s gives 7200. If the clock went back, `between` is
        // negative and the played time stands.
        elapsed = std::max(elapsed, between);
    }
    return elapsed;
}

bool FreeSpinClock::IsFreeSpinAvailable(const SpinRewardData& data, double durationSeconds,
                                        bool anchoredNow, std::int64_t nowTicks) {
    if (data._freeSpin_LastSpinTime == 0) {
        return true;
    }
    // The test is strict: with a wait of 86400 s, exactly 86400 counted seconds are not enough.
    return Elapsed(data, anchoredNow, nowTicks) > durationSeconds;
}

double FreeSpinClock::Remaining(const SpinRewardData& data, double durationSeconds,
                                bool anchoredNow, std::int64_t nowTicks) {
    if (data._freeSpin_LastSpinTime == 0) {
        return 0.0;
    }
    return durationSeconds - Elapsed(data, anchoredNow, nowTicks);
}

std::string FreeSpinClock::WaitText(double remainingSeconds) {
    // Rounding up keeps the text from showing zero while a fraction of a second remains: 0.2 s
    // shows as 00:00:01.
    const auto total = static_cast<long long>(std::ceil(std::max(remainingSeconds, 0.0)));
    char text[48];
    std::snprintf(text, sizeof text, "Wait %02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

std::int64_t FreeSpinClock::DayStart(std::int64_t ticks) {
    return ticks - ticks % kTicksPerDay;
}

bool FreeSpinClock::RefillAdsSpins(SpinRewardData& data, std::int64_t nowTicks) {
    const std::int64_t today = DayStart(nowTicks);
    const std::int64_t stored = DayStart(data._adsSpin_LastRefreshTime);
    // Both values are midnights, so a refill at 23:59 and a call at 00:01 the next day are already
    // a whole day apart.
    if (today - stored >= kTicksPerDay) {
        data._adsSpinLeft = SpinRewardData::kAdsSpinPerDay;
        data._adsSpin_LastRefreshTime = today;
        return true;
    }
    if (stored > today) {
        data._adsSpin_LastRefreshTime = today;
        return true;
    }
    return false;
}

}  // namespace MyManager::GameCore::Reward::SpinReward
