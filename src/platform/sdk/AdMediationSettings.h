#pragma once

#include <string>

namespace Sdk {

// How the advert stand-in behaves on this desktop. The values below are the defaults;
// "ads.json" in the data folder may replace any of them (unknown keys and values of the wrong
// kind are logged and ignored). Durations are real seconds, so they run while the game is
// paused under an advert; tests set them short.
struct AdMediationSettings {
    // A load answers after this long.
    double loadSeconds = 2.0;
    // An interstitial may be closed after this countdown.
    double interstitialSeconds = 5.0;
    // A rewarded advert pays when this countdown ends...
    double rewardedSeconds = 15.0;
    // ...and may be skipped (without the reward) from this point on.
    double rewardedSkipAfterSeconds = 5.0;
    // The sponsor line's name.
    std::string sponsor = "Lotrix Studio";

    // Scripted outcomes, used up one advert at a time: the next loads fail, the next shows
    // fail, the next adverts are closed by the player as soon as they open.
    int failNextLoads = 0;
    int failNextShows = 0;
    int closeNextEarly = 0;
    // No advert is available at all: every load answers "no fill".
    bool noAdvert = false;

    static constexpr const char* kFileName = "ads.json";

    // Read from the data folder's file (once per folder; missing file: the defaults).
    static AdMediationSettings Read();
};

}  // namespace Sdk
