/*
 * Computes when the next interstitial may show: a reset at 100 with a 5-second gap gives 105.
 */
#include "monetisation/Ads/InterstitialGap.h"

namespace MyManager::Plugin::Ads {

void InterstitialGap::Setup(float showTime, double now) {
    _showTime = showTime;
    Reset(now);
}

void InterstitialGap::Reset(double now) {
    _show_DateTime = now + _showTime;
    _lastShow_DateTime = now;
}

}  // namespace MyManager::Plugin::Ads
