/*
 * Steps through the advertised applications in a circle and counts the shows of the current one.
 */
#include "monetisation/AdOffline/AdOfflineRotation.h"

#include <limits>

namespace MyManager::Plugin::Ads::AdOffline {

void AdOfflineRotation::Rotate(int size) {
    // With size 3, index 2 moves to 0; an empty list avoids the modulo by zero.
    index = size > 0 ? (index + 1) % size : 0;
    showCount = 0;
}

int AdOfflineRotation::Choose(int size, const std::function<bool(int)>& show) const {
    if (size <= 0) {
        return -1;
    }
    const int start = index >= 0 && index < size ? index : 0;
    for (int step = 0; step < size; ++step) {
        // From start 2 of 3, the candidates are 2, 0, 1.
        const int candidate = (start + step) % size;
        if (show(candidate)) {
            return candidate;
        }
    }
    return -1;
}

void AdOfflineRotation::Shown(int shown, double now, bool stampTime) {
    index = shown;
    // Stops at the maximum, since signed overflow is undefined.
    if (showCount < std::numeric_limits<int>::max()) {
        ++showCount;
    }
    if (stampTime) {
        showTime = now;
    }
}

}  // namespace MyManager::Plugin::Ads::AdOffline
