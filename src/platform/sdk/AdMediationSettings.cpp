/*
 * Builds the advert settings by laying the values of a JSON file over the built-in defaults. Read
 * fetches the object, takes each known key into its field and then passes the numbers through a
 * check that has a fallback at hand. If no object comes back, the defaults are returned as they
 * are.
 */
#include "platform/sdk/AdMediationSettings.h"

#include <filesystem>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/sdk/SettingsField.h"
#include "platform/sdk/SettingsFile.h"

namespace Sdk {
namespace {

// Fills in the file name, so the calls below give just the key and the field.
template <class T>
void Take(const Engine::Json::Value& json, const char* key, T& field) {
    TakeSettingsField(json, AdMediationSettings::kFileName, key, field);
}

template <class T>
void KeepSane(T& field, T fallback, const char* key) {
    KeepSettingSane(field, fallback, AdMediationSettings::kFileName, key);
}

}  // namespace

AdMediationSettings AdMediationSettings::Read() {
    AdMediationSettings settings;
    // This list and the Take calls below must name the same keys: a new setting needs an entry in
    // both, and a number needs a KeepSane call as well.
    std::optional<Engine::Json::Value> json = ReadSettingsObject(
        Engine::Application::persistentDataPath() / kFileName, kFileName,
        {"loadSeconds", "interstitialSeconds", "rewardedSeconds", "rewardedSkipAfterSeconds",
         "sponsor", "failNextLoads", "failNextShows", "closeNextEarly", "noAdvert"});
    if (!json) {
        return settings;
    }
    // A second, untouched copy, needed because Take overwrites the fields that held the defaults.
    const AdMediationSettings defaults;
    Take(*json, "loadSeconds", settings.loadSeconds);
    Take(*json, "interstitialSeconds", settings.interstitialSeconds);
    Take(*json, "rewardedSeconds", settings.rewardedSeconds);
    Take(*json, "rewardedSkipAfterSeconds", settings.rewardedSkipAfterSeconds);
    Take(*json, "sponsor", settings.sponsor);
    Take(*json, "failNextLoads", settings.failNextLoads);
    Take(*json, "failNextShows", settings.failNextShows);
    Take(*json, "closeNextEarly", settings.closeNextEarly);
    Take(*json, "noAdvert", settings.noAdvert);
    KeepSane(settings.loadSeconds, defaults.loadSeconds, "loadSeconds");
    KeepSane(settings.interstitialSeconds, defaults.interstitialSeconds, "interstitialSeconds");
    KeepSane(settings.rewardedSeconds, defaults.rewardedSeconds, "rewardedSeconds");
    KeepSane(settings.rewardedSkipAfterSeconds, defaults.rewardedSkipAfterSeconds,
             "rewardedSkipAfterSeconds");
    // The scripted counts fall back to 0, which means no scripted outcome.
    KeepSane(settings.failNextLoads, 0, "failNextLoads");
    KeepSane(settings.failNextShows, 0, "failNextShows");
    KeepSane(settings.closeNextEarly, 0, "closeNextEarly");
    return settings;
}

}  // namespace Sdk
