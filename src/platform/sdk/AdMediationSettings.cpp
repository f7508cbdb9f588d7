#include "platform/sdk/AdMediationSettings.h"

#include <filesystem>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/SettingsField.h"

namespace Sdk {
namespace {

template <class T>
void Take(const Engine::Json::Value& json, const char* key, T& field) {
    TakeSettingsField(json, AdMediationSettings::kFileName, key, field);
}

// A duration or a count that makes no sense (negative, not a number) keeps its default.
template <class T>
void KeepSane(T& field, T fallback, const char* key) {
    if (!(field >= T{0}) || field > T{3600}) {
        Engine::Debug::LogWarning(std::string(AdMediationSettings::kFileName) + ": '" + key +
                                  "' out of range; the default stays");
        field = fallback;
    }
}

}  // namespace

AdMediationSettings AdMediationSettings::Read() {
    AdMediationSettings settings;
    const std::filesystem::path path = Engine::Application::persistentDataPath() / kFileName;
    std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        return settings;
    }
    std::string error;
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(*text, error);
    if (!json || !json->is_object()) {
        Engine::Debug::LogWarning(path.string() + " is not a JSON object; the defaults stay" +
                                  (error.empty() ? "" : ": " + error));
        return settings;
    }
    static const char* const kKeys[] = {
        "loadSeconds", "interstitialSeconds", "rewardedSeconds", "rewardedSkipAfterSeconds",
        "sponsor",     "failNextLoads",       "failNextShows",   "closeNextEarly",
        "noAdvert"};
    for (const auto& [key, value] : json->items()) {
        bool known = false;
        for (const char* name : kKeys) {
            known = known || key == name;
        }
        if (!known) {
            Engine::Debug::LogWarning(std::string(kFileName) + ": unknown key '" + key +
                                      "' ignored");
        }
    }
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
    KeepSane(settings.failNextLoads, 0, "failNextLoads");
    KeepSane(settings.failNextShows, 0, "failNextShows");
    KeepSane(settings.closeNextEarly, 0, "closeNextEarly");
    return settings;
}

}  // namespace Sdk
