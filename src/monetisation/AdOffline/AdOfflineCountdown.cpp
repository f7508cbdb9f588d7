/*
 * Puts the seconds left into the first {0:00} of a format, which comes back unchanged if it has no
 * such mark.
 */
#include "monetisation/AdOffline/AdOfflineCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace MyManager::Plugin::Ads::AdOffline {

std::string AdOfflineCountdownText(const std::string& format, double secondsLeft) {
    // Keeps the cast within int and the digits within the buffer: 2.1 gives 03, while -4 and NaN
    // give 00.
    const double left = std::isfinite(secondsLeft) ? std::clamp(secondsLeft, 0.0, 1.0e6) : 0.0;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(std::ceil(left)));
    std::string text = format;
    const std::size_t at = text.find("{0:00}");
    if (at != std::string::npos) {
        text.replace(at, 6, digits);
    }
    return text;
}

}  // namespace MyManager::Plugin::Ads::AdOffline
