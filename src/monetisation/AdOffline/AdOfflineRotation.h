#pragma once

#include <functional>

namespace MyManager::Plugin::Ads::AdOffline {

// The rotation state of one house-advert format: which advertised application is current, how
// often it was shown since it became current, and when it was last chosen (real seconds).
struct AdOfflineRotation {
    // Long before any real show, so that the first show after start rotates at once.
    static constexpr double kLongAgo = -1.0e9;

    int index = 0;
    int showCount = 0;
    double showTime = kLongAgo;

    // Moves on to the next application; the count starts again, so it never grows without end.
    void Rotate(int size);
    // The first application from the current index on (wrapping round) for which `show` says
    // true; -1 when none does. An index past the end starts again at 0.
    int Choose(int size, const std::function<bool(int)>& show) const;
    // Counts a show of `shown`, chosen from `startedAt`: the count grows (capped) and the time
    // is taken when `stampTime` (a new application, or every show for full-screen formats).
    void Shown(int shown, double now, bool stampTime);
};

}  // namespace MyManager::Plugin::Ads::AdOffline
